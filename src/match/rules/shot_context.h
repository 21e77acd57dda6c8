#pragma once

#include <vector>

#include "base/random.h"
#include "core/records/constants.h"
#include "match/rules/goal_geometry.h"
#include "match/rules/shot_records.h"

// What a turn adds to the swipe.
struct ShotConditions {
  Vec3 ballPosition = Constants::BALL_POSITION;
  float windDisplacement = 0;  // How far the wind carries the ball, in metres; negative to the left.
  bool longDistance = false;   // Far shots get less gravity, which keeps their arc low.
  std::vector<StopperBody> stoppers;
  GamePlay::WallData wall = Constants::STRIKER_WALL_DATA;
};

// Whether the ball lies on the farther of the two spots.
bool IsLongDistance(Vec3 ballPosition);
// How far the wind of an online turn carries the ball.
float WindDisplacement(float wind);

// A shot in the making, which the strategies work on in turn.
struct ShotContext {
  // Where the ball met a side wall, and how fast it was moving sideways.
  struct WallBounce {
    Vec3 position;
    float xVelocity;
  };

  // The ball `t` seconds after the kick, if it meets nothing.
  float GetBallX(float t) const;
  float GetBallY(float t) const;
  float GetBallZ(float t) const;
  Vec3 GetBallPosition(float t) const { return {GetBallX(t), GetBallY(t), GetBallZ(t)}; }
  float GetVelocityX(float t) const;
  float TimeToReach(float z) const { return (z - conditions.ballPosition.z) / shot.velocity.z; }
  // Where the ball crosses the upright plane at `z`, a bounce off a side wall included.
  Vec3 CrossingAt(float z) const;

  const StrikerInputValues& input;
  const StrikerSO& settings;
  const GoalGeometry& goal;
  const ShotConditions& conditions;
  base::Random& random;

  StrikerOutputValues shot{};
  std::optional<WallBounce> bounce{};
};

// The step of the ball's flight, which the calculation has to predict.
inline constexpr float kFlightStep = 0.02f;
