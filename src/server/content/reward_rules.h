#pragma once

#include <string>
#include <vector>

#include "base/record.h"

namespace server {

// The step from one level to the next.
struct LevelStep {
  int xp = 0;
  int gems = 0;

  RECORD_FIELDS(xp, gems)
};

// How often a win brings a kind of bag (bags.json says what each holds).
struct BagRule {
  std::string type;
  int weight = 0;  // Its share of the drops.

  RECORD_FIELDS(type, weight)
};

// A band of the matchmaking rating.
struct League {
  std::string name;
  std::string color;
  int fromRating = 0;

  RECORD_FIELDS(name, color, fromRating)
};

// What playing earns: rewards.json.
struct RewardRules {
  std::vector<LevelStep> levels;  // From level 1; the last step repeats.
  std::vector<BagRule> bags;
  std::int16_t bagSkipMinutes = 0;
  float largestGaugeFactor = 1;  // Of the result screen's gauge.
  int ratingStep = 0;            // The most that one match moves a rating.
  std::vector<League> leagues;   // Rising.
  int freeCoins = 0;             // The home screen's gift, once every freeCoinsHours.
  int freeCoinsHours = 0;

  const LevelStep& StepFrom(int level) const {
    return levels[std::clamp(level, 1, static_cast<int>(levels.size())) - 1];
  }

  RECORD_FIELDS(levels, bags, bagSkipMinutes, largestGaugeFactor, ratingStep, leagues, freeCoins,
                freeCoinsHours)
};

}  // namespace server
