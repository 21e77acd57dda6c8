#pragma once

#include "server/game/matchmaker.h"
#include "server/game/rewards.h"
#include "server/game/scoreboard.h"
#include "server/game/turn.h"
#include "server/progression/progression.h"

namespace server {

// One duel, from the pairing until both players have left its room. It takes the stakes when it is made, and
// pays the moment that it is decided, so a player who never asks for his reward still has it.
class Match {
 public:
  Match(const Services& services, const Pairing& pairing);
  Match(const Match&) = delete;

  // For the commands of a match room. Throws Refused for any other.
  void Handle(const Session& session, const wire::Extension& request);
  // What the result changed for the player: once, and empty from then on or while there is no result.
  wire::Object TakePayout(const Session& session);
  // An undecided match is forfeited.
  void Leave(const Session& session);
  void Tick();

  // Whether a newcomer with the same user id must leave this player's seat alone: the match is undecided,
  // and he has spoken lately or is still loading it against a person.
  bool IsSpokenFor(const Session& session) const;
  const Room& GetRoom() const { return room; }

 private:
  enum class Phase { Loading, Playing, Over };

  struct Contestant {
    UserDetails profile;  // As it was once the stake was paid.
    bool ready = false;
    bool paused = false;
    int idleTurns = 0;  // In a row.
    int saves = 0;      // Shots that he stopped in goal.
    int chatLines = 0;  // In this turn.
    std::optional<Payout> payout;
    std::vector<ChallengeNotified> challenges;  // Moved on by the result, and not yet told.
  };

  void SeatBot(const std::string& botFriend);
  void MarkReady(Side side);
  void RelayChat(Side sender, int line);
  PING_STATUS StatusOf(Side opponent) const;

  void GiveUpLoading();
  void BeginTurn();
  ConditionChances ConditionsLikelihood() const;
  // Counts the turn, once it has a result.
  void ScoreTurn();
  void Decide(Side winningSide, Result::Kind losersResult);
  // Counts the challenges and the boards that the settled match moved on.
  std::vector<ChallengeNotified> CountProgress(Player& player, Side side, int xp, int medals) const;
  void CallOff();
  void End();
  void TellEnd(Side side);

  const Services& services;
  Room room;
  GameModes mode;
  Side firstStriker;
  PerSide<Contestant> contestants;
  std::optional<Side> botSide;
  std::optional<Bot> bot;

  Phase phase = Phase::Loading;
  Moment deadline;  // For loading, then for the kick-off.
  base::TimePoint startedAt;
  Scoreboard scoreboard;
  Conditions conditions;
  std::optional<Turn> turn;
  std::optional<Side> winner;
};

}  // namespace server
