/*
 * Derives nested rectangles and the aiming corners from the goal's measurements once, at
 * construction; the queries then compare a point with those rectangles or with a target's radius.
 */
#include "match/rules/goal_geometry.h"

namespace {

// A negative margin narrows both sides and lowers the top. The ground edge does not move, as
// Contains tests y against 0.
GoalRectangle Frame(const GoalLimits& limits, float margin) {
  const Vec3 base = limits.goalPosition;
  const float reach = limits.goalWidth / 2;
  return {base.x - reach - margin, base.x + reach + margin, base.y + limits.goalHeight + margin};
}

std::array<Vec3, 4> Boundary(const GoalLimits& limits) {
  const Vec3 base = limits.goalPosition;
  const Vec3 side = kRight * limits.goalOuterLimitsWidth / 2.0f;
  const Vec3 up = kUp * limits.goalOuterLimitsHeight;
  return {base - side, base + side, base - side + up, base + side + up};
}

}  // namespace

GoalGeometry::GoalGeometry(const GoalLimits& limits)
    : size(limits),
      middle(Frame(limits, 0)),
      inner(Frame(limits, -limits.ballRadius - limits.poleRadius)),
      outer(Frame(limits, limits.ballRadius + limits.poleRadius)),
      boundary(Boundary(limits)) {}

// Tested from the smallest rectangle to the largest, since each lies within the next. For a goal
// centred on 0 with a half width of 3 and radii adding up to 0.2, a low ball at x = 2.9 is
// COLLIDE_IN, at 3.1 COLLIDE_OUT and at 3.3 OUT.
BallRegion GoalGeometry::GetRegionInGoal(float x, float y) const {
  if (inner.Contains(x, y)) return BallRegion::INSIDE;
  if (middle.Contains(x, y)) return BallRegion::COLLIDE_IN;
  if (outer.Contains(x, y)) return BallRegion::COLLIDE_OUT;
  return BallRegion::OUT;
}

// Expects a point that meets the frame. Height is tested first, so a corner counts as the bar.
SubCollisions GoalGeometry::GetRegionInRegion2(float x, float y) const {
  if (y > inner.top) return SubCollisions::TOP_POLE;
  return x < size.goalPosition.x ? SubCollisions::LEFT_POLE : SubCollisions::RIGHT_POLE;
}

bool GoalGeometry::GetBallInTarget(Vec2 target, Vec2 ball) const {
  return glm::distance(target, ball) < size.bullsEyeRadius;
}

std::optional<int> GoalGeometry::FindTarget(std::span<const Vec2> targets, Vec2 ball) const {
  const auto hit = std::ranges::find_if(targets, [&](Vec2 target) { return GetBallInTarget(target, ball); });
  if (hit == targets.end()) return std::nullopt;
  return hit - targets.begin();
}

BallRegion GoalGeometry::GetRegionOnTarget(std::span<const Vec2> targets, Vec2 ball) const {
  return FindTarget(targets, ball) ? BallRegion::INSIDE : BallRegion::OUT;
}
