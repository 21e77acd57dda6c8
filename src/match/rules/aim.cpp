/*
 * Projects the ball and the goal's corners to the viewport, crosses two lines there and casts the
 * crossing back onto the goal plane, so that the aim follows the swipe as the striker sees it.
 */
#include "match/rules/aim.h"

namespace {

// A swipe that ends below the ball still aims forwards: it counts as ending this far above it.
constexpr float kLeastRise = 0.05f;
constexpr float kLeastDeterminant = 1e-9f;

// The line a x + b y + c = 0.
struct ScreenLine {
  float a, b, c;
};

ScreenLine LineCoefficients(Vec2 p1, Vec2 p2) {
  const float a = p2.y - p1.y;
  const float b = p1.x - p2.x;
  return {a, b, -b * p2.y - a * p2.x};
}

Vec2 LineIntersection(ScreenLine l1, ScreenLine l2) {
  float determinant = l1.a * l2.b - l1.b * l2.a;
  // Parallel lines would divide by zero; the floor keeps the result finite, and the copied sign
  // keeps it on its side.
  if (std::abs(determinant) < kLeastDeterminant) determinant = std::copysign(kLeastDeterminant, determinant);
  return Vec2{l1.b * l2.c - l1.c * l2.b, l1.c * l2.a - l1.a * l2.c} / determinant;
}

}  // namespace

Vec3 CalculateBallFinalPosition(const AimView& view, const GoalGeometry& goal, Vec3 ball, Vec2 swipeEnd) {
  const Vec2 bottomLeft = view.WorldToViewport(goal.boundary[0]);
  const Vec2 bottomRight = view.WorldToViewport(goal.boundary[1]);
  const Vec2 topLeft = view.WorldToViewport(goal.boundary[2]);
  const Vec2 topRight = view.WorldToViewport(goal.boundary[3]);
  const Vec2 from = view.WorldToViewport(ball);

  const ScreenLine aim = LineCoefficients(from, {swipeEnd.x, std::max(swipeEnd.y, from.y + kLeastRise)});
  // A swipe that ends above the goal is followed only to its top: from (0.5, 0.2) through (0.65,
  // 0.8), with the top at 0.6, the crossing is (0.6, 0.6).
  const ScreenLine height =
      LineCoefficients({bottomLeft.x, glm::clamp(swipeEnd.y, bottomLeft.y, topLeft.y)},
                       {bottomRight.x, glm::clamp(swipeEnd.y, bottomRight.y, topRight.y)});
  Vec2 point = LineIntersection(height, aim);
  point.x = glm::clamp(point.x, bottomLeft.x, bottomRight.x);
  // When the view finds no point on the plane, the result is the world's origin.
  return view.CastOntoPlane(point, goal.size.goalPosition.z).value_or(Vec3{});
}
