#pragma once

#include <optional>

#include "match/rules/goal_geometry.h"

// The striker's view of the pitch. Viewport points are fractions of the screen from its bottom left.
class AimView {
 public:
  virtual ~AimView() = default;

  virtual Vec2 WorldToViewport(Vec3 point) const = 0;
  // The point seen at `viewportPoint` on the upright plane at depth `z`.
  virtual std::optional<Vec3> CastOntoPlane(Vec2 viewportPoint, float z) const = 0;
};

// The point of the goal plane that a swipe aims at: the line on the screen from the ball through the swipe's
// end, followed to the goal's boundary.
Vec3 CalculateBallFinalPosition(const AimView& view, const GoalGeometry& goal, Vec3 ball, Vec2 swipeEnd);
