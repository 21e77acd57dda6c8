#pragma once

#include <optional>

#include "server/content/match_rules.h"
#include "server/game/side.h"
#include "server/sessions/session.h"

namespace server {

// Two seats at one tier, and the way to whoever sits in them. A bot's seat is empty.
class Room {
 public:
  // A friendly room is played by the rules of `tier`, for no stake.
  Room(int id, const Tier& tier, bool friendly = false) : id(id), tier(&tier), friendly(friendly) {}

  const Tier& GetTier() const { return *tier; }
  bool IsFriendly() const { return friendly; }
  std::string Name() const;

  // Both tell the room.
  void Seat(Side side, Session& session);
  void Vacate(Side side);

  // Null for an empty seat.
  Session* At(Side side) const { return seats[side]; }
  std::optional<Side> SideOf(const Session& session) const;
  int Headcount() const { return (seats.first != nullptr) + (seats.second != nullptr); }

  // What is said to an empty seat is lost.
  void Send(Side side, std::string_view command, wire::Object params) const;
  void Broadcast(std::string_view command, const wire::Object& params) const;

 private:
  wire::User UserAt(Side side) const;

  int id;
  const Tier* tier;
  bool friendly;
  PerSide<Session*> seats;
};

}  // namespace server
