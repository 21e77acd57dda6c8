#pragma once

#include <vector>

#include "base/random.h"
#include "match/rules/match_tuning.h"
#include "server/content/match_rules.h"

namespace server {

// What a shot is taken in.
struct Conditions {
  float wind = 0;
  bool fog = false;
  std::vector<Vec3> stoppers;
  std::vector<Vec2> targets;
};

// Wind, fog and stoppers. They are drawn once a round, so that both players face the same.
Conditions DrawConditions(const Tier& tier, const ConditionChances& chances, base::Random& random);

// These are drawn for each turn, or the keeper would know them from his own.
std::vector<Vec2> DrawTargets(const Tier& tier, const GoalLimits& goal, base::Random& random);

}  // namespace server
