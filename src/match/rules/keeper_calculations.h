#pragma once

#include <optional>

#include "core/records/constants.h"
#include "match/rules/goal_geometry.h"
#include "match/rules/save_model.h"

// A keeper's attempt at a shot. With both points left at their defaults, he did not touch the screen.
struct KeeperSwipe {
  Vec2 start = Constants::KEEPER_DEFAULT_INPUT;
  Vec2 end = Constants::KEEPER_DEFAULT_INPUT;
  float swipeTime = 0;  // From the kick to the end of the swipe.
  float keeperX = 0;
};

// All that follows from an attempt.
struct SaveJudgement {
  KeeperInputValues input;
  KeeperOutputValues output;
  Vec3 ballFromKeeper;  // Where the ball crosses the keeper's plane, with x measured from him.
};

// Decides whether a swipe saves one shot: it has to point at the ball, and be neither early nor late.
class KeeperCalculations {
 public:
  // `tuning.keeper` carries the keeper's level; for `controlValue`, see AnimData::GetTimeRange.
  KeeperCalculations(const StrikerOutputValues& shot, const MatchTuning& tuning, float controlValue);

  SaveJudgement Judge(const KeeperSwipe& swipe) const;
  // `passesAt` is the ball's x on the keeper's plane, measured from him.
  SaveType CalculateSave(float swipeTime, Vec2 start, Vec2 end, Anims finalQuad, float passesAt) const;
  // The attempt in the middle of both the saving sector and the time window.
  KeeperSwipe BestSwipe(float keeperX = 0) const;
  // When a swipe that points the right way saves: the earliest (x) and the latest (y) end of it, in seconds
  // after the kick. Nothing for a ball that no dive can reach.
  std::optional<Vec2> SwipeWindow(float keeperX = 0) const;

  // A region's row, widened by the keeper's level.
  AnimData UpdateAccordingToAttribute(AnimData row) const;

  // From 0 to 360.
  static float GetAngle(Vec2 start, Vec2 end);
  static Directions GetSwipeDirection(float swipeAngle);
  // Mirrors an angle from left to right.
  static float FlipSwipe(float angle);
  // Whether the angle lies in the sector from x to y, which wraps through 0 when x is the larger.
  static bool IsAngleCorrect(float swipeAngle, Vec2 angleRange);

 private:
  Vec3 BallFrom(float keeperX) const { return shotData.ballKeeperPlanePosition - kRight * keeperX; }
  // Mirrors the angle when the ball comes on the side that the save model is not written for. The side is
  // the keeper's own: once he has stepped along his line, the middle of the goal no longer tells it.
  static float OnBallSide(float angle, float passesAt);
  Vec2 TimeWindow(const AnimData& row) const;

  StrikerOutputValues shotData;
  const MatchTuning& tuning;
  float controlValue;
};
