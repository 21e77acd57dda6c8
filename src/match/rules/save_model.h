#pragma once

#include <array>

#include "match/rules/match_tuning.h"
#include "match/rules/shot_records.h"

// The save model is written for a ball on the negative-x side, which is the right of the keeper's screen.
// Angles are those of the swipe on that screen: 0 is to the right, 90 is up.

namespace KeeperAnimConstants {

// The dive region of a point on the keeper's plane, measured from the keeper. Points beyond the frame count
// as its edge; only one that is no point at all is OUT.
Anims GetKeeperAnim(Vec3 ballPosAtKeeperPlane, const GoalLimits& goal);

// A slot that the keeper bench writes its chosen animation to, for a developer's own probe; the game never
// reads it.
inline int test_region = 0;

}  // namespace KeeperAnimConstants

// What it takes to save a ball in one dive region.
struct AnimData {
  // The borders of five sectors. The first sector saves; a swipe into another shows that sector's dive.
  std::array<int, 5> angles;
  std::array<Anims, 5> anims;
  // The least (x) and the most (y) time that may remain between the end of the swipe and the ball's arrival.
  Vec2 timeRange;
  // What the least time shrinks to against the fastest shots.
  float t1Speed;

  // The row of a region from A to Q; throws std::out_of_range for any other.
  static const AnimData& Of(Anims region);
  static float ConvertAngleTo360(float angle) { return angle < 0 ? angle + 360 : angle; }
  // The dive shown for a shot that misses the goal.
  static Anims GetSwipeAnimsOut(float swipeAngle);

  // From angles[index] to the next border.
  Vec2 Sector(int index) const { return {angles[index], angles[(index + 1) % angles.size()]}; }
  // `controlValue`, from 0 to 1, is how much later a keeper may react to a fast ball.
  Vec2 GetTimeRange(float ballSpeed, float controlValue, const StrikerSO& settings) const;
};
