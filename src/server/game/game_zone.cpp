/*
 * Routes a player's requests to the matchmaker, to the seat handling here or to his match. He
 * waits with the matchmaker until Tick turns his pairing into a Match and points `seats` at it.
 * Those are raw pointers into `matches`, a list, so adding or removing one match leaves the
 * addresses of the others valid. Join, Cancel and Withdraw give up a seat through Leave, which
 * clears the visitor, the search and the seat together.
 */
#include "server/game/game_zone.h"

#include "server/game/match.h"
#include "server/lobby/challenges.h"

namespace server {

using namespace NetworkConstants;

GameZone::GameZone(const Services& services, Challenges& challenges)
    : services(services), challenges(challenges), matchmaker(services, challenges) {}

// The header only declares Match, and destroying the list needs the full type, so the destructor
// is defined here.
GameZone::~GameZone() = default;

void GameZone::Handle(Session& session, const wire::Extension& request) {
  session.Identify(request.params);
  const std::string& command = request.command;
  Match* const match = MatchOf(session);
  if (command == JOIN_ROOM) {
    Join(session, request.params);
  } else if (command == PLAYER_JOINED) {
    matchmaker.Announce(session);
  } else if (command == CANCEL_MATCHMAKING) {
    Cancel(session);
  } else if (command == GO_HOME) {
    Leave(session);
  } else if (command == UPDATE_DATA) {
    // What the request claims about the result is of no account.
    session.Notify(
        wire::Extension{UPDATE_LEVEL_AND_BAGS, match ? match->TakePayout(session) : wire::Object()});
  } else if (command == USER_WIN_HISTORY) {
    session.Notify(wire::Extension{UPDATE_USER_WIN_HISTORY});
  } else if (match) {
    match->Handle(session, request);
  } else {
    throw Refused("he is in no match");
  }
}

void GameZone::Leave(Session& session) {
  // Matched by session, not by user id: a replaced connection that leaves late must not erase its
  // successor's entry.
  std::erase_if(visitors, [&](const auto& visitor) { return visitor.second == &session; });
  matchmaker.Leave(session);
  const auto seat = seats.extract(&session);
  if (!seat) return;
  seat.mapped()->Leave(session);
  // A match lives on while its room still counts somebody. The leaver's seat is already out of the
  // map, so no pointer of his outlasts it.
  matches.remove_if([](const Match& match) { return match.GetRoom().Headcount() == 0; });
}

void GameZone::Tick() {
  for (const Pairing& pairing : matchmaker.Tick()) {
    if (!pairing.challengeKey.empty()) challenges.Close(pairing.challengeKey);
    Match& match = matches.emplace_back(services, pairing);
    for (const Side side : kSides) {
      if (const Session* const session = pairing.room.At(side)) seats[session] = &match;
    }
  }
  for (Match& match : matches) match.Tick();
}

void GameZone::Withdraw(const std::string& userId) {
  const auto visitor = visitors.find(userId);
  if (visitor == visitors.end()) return;
  Session& session = *visitor->second;
  Leave(session);
  session.Dismiss(wire::Disconnected::kKick);
}

bool GameZone::Holds(const std::string& userId) const {
  const auto visitor = visitors.find(userId);
  return visitor != visitors.end() && RoomOf(*visitor->second);
}

std::vector<int> GameZone::PlayersByTier() const {
  // Index 0 stands for tier 1: a player in tier 3 adds to counts[2].
  std::vector<int> counts(Constants::TIER_COST.size() - 1);
  for (const auto& [userId, session] : visitors) {
    const Room* const room = RoomOf(*session);
    if (room && !room->IsFriendly()) ++counts[room->GetTier().number - 1];
  }
  return counts;
}

int GameZone::RoomCount() const { return matchmaker.RoomCount() + static_cast<int>(matches.size()); }

void GameZone::Join(Session& session, const wire::Object& request) {
  // Admit runs before the old seat is touched, so if it throws, that seat is kept.
  const Matchmaker::Entry entry = matchmaker.Admit(session, request);
  // The seat he had is given up. It may belong to a connection that died without a word, but a user id is
  // no secret: while the connection that holds it still speaks, its match is not for anyone else to end.
  if (const auto visitor = visitors.find(session.UserId()); visitor != visitors.end()) {
    // Taken out of the map entry now, because Leave erases that entry and the session is needed
    // afterwards.
    Session& earlier = *visitor->second;
    const Match* const match = MatchOf(earlier);
    // A seat that is only a search, or whose connection has closed, is not protected by this and
    // passes to the newcomer.
    if (&earlier != &session && !earlier.IsClosed() && match && match->IsSpokenFor(earlier)) {
      TurnAway(session, "the player is in a match on another connection");
    }
    Leave(earlier);
    if (&earlier != &session) earlier.Dismiss(wire::Disconnected::kKick);
  }
  matchmaker.Join(session, entry);
  visitors[session.UserId()] = &session;
}

void GameZone::Cancel(Session& session) {
  // Once Tick has seated him in a match it is too late: the answer carries false and he stays in
  // it.
  const bool isInTime = MatchOf(session) == nullptr;
  if (isInTime) Leave(session);
  session.Notify(wire::Extension{CANCEL_MATCHMAKING, {{CANCEL_STATUS, isInTime}}});
}

Match* GameZone::MatchOf(const Session& session) const {
  const auto seat = seats.find(&session);
  return seat == seats.end() ? nullptr : seat->second;
}

const Room* GameZone::RoomOf(const Session& session) const {
  const Match* const match = MatchOf(session);
  return match ? &match->GetRoom() : matchmaker.RoomOf(session);
}

}  // namespace server
