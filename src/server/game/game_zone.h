#pragma once

#include <list>
#include <string>
#include <unordered_map>

#include "server/game/matchmaker.h"

namespace server {

class Challenges;
class Match;

// Matchmaking and the matches. A player has at most one seat here, whatever connections he has open.
class GameZone final : public Zone {
 public:
  GameZone(const Services& services, Challenges& challenges);
  ~GameZone() override;

  std::string_view Name() const override { return SFSCustom::GAMEPLAY_ZONE; }
  void Handle(Session& session, const wire::Extension& request) override;
  void Leave(Session& session) override;
  void Tick();
  // His account is going: he gives up his seat, forfeiting a match that is undecided, and his connection here
  // is dismissed, so that nothing that happens here later stores him again.
  void Withdraw(const std::string& userId);

  // Whether the player is searching or in a match.
  bool Holds(const std::string& userId) const;
  // From tier 1.
  std::vector<int> PlayersByTier() const;
  int RoomCount() const;

 private:
  void Join(Session& session, const wire::Object& request);
  void Cancel(Session& session);
  // Null when there is none.
  Match* MatchOf(const Session& session) const;
  const Room* RoomOf(const Session& session) const;

  const Services& services;
  Challenges& challenges;
  Matchmaker matchmaker;
  std::list<Match> matches;
  std::unordered_map<const Session*, Match*> seats;
  // By user id: the session that last asked for a seat.
  std::unordered_map<std::string, Session*> visitors;
};

}  // namespace server
