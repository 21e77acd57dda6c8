#pragma once

#include <array>
#include <optional>
#include <span>

#include "match/rules/match_tuning.h"

// Where a point of the goal plane lies: wide, on the outer or the inner half of the frame, or cleanly inside.
enum class BallRegion { OUT, COLLIDE_OUT, COLLIDE_IN, INSIDE };

enum class SubCollisions { TOP_POLE, LEFT_POLE, RIGHT_POLE };

// A rectangle that stands on the goal line.
struct GoalRectangle {
  float left = 0, right = 0, top = 0;

  bool IsBeside(float x) const { return x < left || x > right; }
  bool Contains(float x, float y) const { return x >= left && x <= right && y >= 0 && y <= top; }
};

// The shapes that follow from the goal's measurements, and the questions asked of them.
struct GoalGeometry {
  explicit GoalGeometry(const GoalLimits& limits);

  BallRegion GetRegionInGoal(float x, float y) const;
  // The part of the frame that a ball at this point meets.
  SubCollisions GetRegionInRegion2(float x, float y) const;
  bool GetBallInTarget(Vec2 target, Vec2 ball) const;
  // The index of the first bull's-eye target that the ball is on.
  std::optional<int> FindTarget(std::span<const Vec2> targets, Vec2 ball) const;
  BallRegion GetRegionOnTarget(std::span<const Vec2> targets, Vec2 ball) const;

  GoalLimits size;
  GoalRectangle middle;  // The frame.
  GoalRectangle inner;   // A ball within it passes the frame on the inside,
  GoalRectangle outer;   // and one beyond it on the outside.
  // The corners of the aiming boundary: bottom left, bottom right, top left, top right.
  std::array<Vec3, 4> boundary;
};

// The space that one figure of the defensive wall fills.
struct StopperBody {
  float x = 0;
  float width = 0.5f;
  float height = 1.75f;

  bool CheckX(float ballX) const { return x - width / 2 < ballX && ballX < x + width / 2; }
  bool CheckY(float ballY) const { return ballY >= 0 && ballY <= height; }
  bool CheckCollision(float ballX, float ballY) const { return CheckX(ballX) && CheckY(ballY); }
};

// Where the defensive wall stands.
inline constexpr float kStopperZPlane = 45;
