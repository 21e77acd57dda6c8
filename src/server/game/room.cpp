/*
 * Keeps a room's two seats and passes messages to those who sit in them. Seat and Vacate tell the
 * room of a change, while Send and Broadcast add the room's id to a game message. Sessions are
 * held as plain pointers, so a seat must be vacated before its session is destroyed.
 */
#include "server/game/room.h"

namespace server {

std::string Room::Name() const { return fmt::format("match-{}", id); }

void Room::Seat(Side side, Session& session) {
  // Filled first, so that the headcount and the user list include the newcomer.
  seats[side] = &session;
  wire::RoomJoined joined{
      {.id = id,
       .name = Name(),
       .group = friendly ? NetworkConstants::FRIENDLY_GROUP : std::string(tier->GroupId()),
       .userCount = static_cast<std::int16_t>(Headcount()),
       .maxUsers = kSides.size()}};
  for (const Side seated : kSides) {
    if (seats[seated]) joined.users.push_back(UserAt(seated));
  }
  session.Notify(joined);
  if (Session* const other = seats[Opposite(side)]) other->Notify(wire::UserEntered{id, UserAt(side)});
}

void Room::Vacate(Side side) {
  // Built while the seat is still filled, since it needs the leaver's id. He is notified too.
  const wire::UserLeft left{id, seats[side]->Id()};
  for (const Side seated : kSides) {
    if (seats[seated]) seats[seated]->Notify(left);
  }
  seats[side] = nullptr;
}

std::optional<Side> Room::SideOf(const Session& session) const {
  for (const Side side : kSides) {
    if (seats[side] == &session) return side;
  }
  return std::nullopt;
}

void Room::Send(Side side, std::string_view command, wire::Object params) const {
  if (seats[side]) seats[side]->Notify(wire::Extension{std::string(command), std::move(params), id});
}

void Room::Broadcast(std::string_view command, const wire::Object& params) const {
  for (const Side side : kSides) Send(side, command, params);
}

wire::User Room::UserAt(Side side) const {
  return {.id = seats[side]->Id(), .name = seats[side]->Name(), .playerId = static_cast<std::int16_t>(side)};
}

}  // namespace server
