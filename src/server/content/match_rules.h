#pragma once

#include <array>
#include <vector>

#include "core/records/constants.h"
#include "core/records/protocol/match_protocol.h"
#include "core/records/protocol/switch_turn.h"
#include "server/config.h"

namespace server {

// One stake tier.
struct Tier {
  int number = 0;
  int unlockLevel = 0;
  float botSkill = 0;
  int winXp = 0;
  int lossXp = 0;
  int winMedals = 0;
  ConditionChances conditions;
  std::vector<float> winds;  // The strengths that blow here.
  int mostStoppers = 0;
  int targets = 0;  // In Bull's Eye.

  // The client shows these three from its own table, so they cannot be data.
  std::string_view GroupId() const { return Constants::TIER_GROUP_IDS.at(number); }
  int Stake() const { return Constants::TIER_COST.at(number); }
  int Prize() const { return Constants::TIER_PRIZE.at(number); }

  RECORD_FIELDS(number, unlockLevel, botSkill, winXp, lossXp, winMedals, conditions, winds, mostStoppers,
                targets)
};

// No message says that a client has finished showing something, so the server allows these seconds for it.
struct Pacing {
  float botWait = 0;
  float announce = 0;      // From being seated until a player must have said that he is there.
  float ready = 0;         // From the pairing until both must have loaded the match.
  float kickOff = 0;       // The opening banner.
  float turn = 0;          // The striker's timer,
  float turnGrace = 0;     // and what a swipe begun at its very end may add.
  float strikerDelay = 0;  // The striker's client waits this long before it plays his kick.
  float keeperGrace = 0;   // For the keeper's swipe to travel.
  float flightEnd = 0;     // From the goal line until the result shows.
  float banner = 0;
  float lowNetwork = 0;  // A player who has been silent this long is reported as badly connected.

  RECORD_FIELDS(botWait, announce, ready, kickOff, turn, turnGrace, strikerDelay, keeperGrace, flightEnd,
                banner, lowNetwork)
};

// A consumable that can be offered in a match.
struct ConsumableRule {
  int id = 0;  // A ShotType number.
  CategoryType category = CategoryType::SPECIAL_SHOT;
  int price = 0;

  RECORD_FIELDS(id, category, price)
};

// How matches are played: matches.json.
struct MatchRules {
  std::vector<Tier> tiers;
  std::array<int, kGameModeCount> modeUnlockLevels{};
  // A player's first matches are played in plain conditions, and his bot keeps only a share of its skill.
  int newcomerMatches = 0;
  float newcomerBotHandicap = 1;
  float keeperSpeedControl = 0;  // From 0 to 1: how much later a keeper may react to a fast ball.
  int idleTurnsToForfeit = 0;    // Without it, two players who never shoot would draw for ever.
  Pacing pacing;
  std::vector<ConsumableRule> consumables;
  int boosterLevels = 0;

  bool IsNewcomer(int matchesPlayed) const { return matchesPlayed < newcomerMatches; }

  RECORD_FIELDS(tiers, modeUnlockLevels, newcomerMatches, newcomerBotHandicap, keeperSpeedControl,
                idleTurnsToForfeit, pacing, consumables, boosterLevels)
};

}  // namespace server
