#include "server/game/conditions.h"

#include <ranges>

#include "match/rules/goal_geometry.h"

namespace server {
namespace {

// How far to either side the wall may reach. There it hides the post from the striker.
constexpr float kWallReach = 1.7f;
constexpr float kTargetMargin = 0.08f;

std::vector<Vec3> DrawWall(int count, base::Random& random) {
  const float width = StopperBody().width;
  const float left = random.Range(-kWallReach, kWallReach - count * width);
  std::vector<Vec3> wall;
  for (int place = 0; place < count; ++place)
    wall.emplace_back(left + (place + 0.5f) * width, 0, kStopperZPlane);
  return wall;
}

}  // namespace

Conditions DrawConditions(const Tier& tier, const ConditionChances& chances, base::Random& random) {
  Conditions conditions;
  if (random.Chance(chances.wind)) {
    conditions.wind = random.Pick(tier.winds);
    if (random.Chance(0.5f)) conditions.wind = -conditions.wind;
  }
  conditions.fog = random.Chance(chances.fog);
  if (random.Chance(chances.stoppers))
    conditions.stoppers = DrawWall(random.Range(0, tier.mostStoppers) + 1, random);
  return conditions;
}

std::vector<Vec2> DrawTargets(const Tier& tier, const GoalLimits& goal, base::Random& random) {
  // One target a column keeps them apart. The middle has none: the keeper saves there without moving.
  const float inset = goal.bullsEyeRadius + kTargetMargin;
  const float outer = goal.goalWidth / 2 - inset;
  const float inner = outer - 2 * goal.bullsEyeRadius;
  std::array columns{-outer, -inner, inner, outer};
  random.Shuffle(columns);

  std::vector<Vec2> targets;
  for (const float x : columns | std::views::take(tier.targets)) {
    targets.emplace_back(x, random.Range(inset, goal.goalHeight - inset));
  }
  return targets;
}

}  // namespace server
