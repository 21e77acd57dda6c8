#pragma once

#include <utility>
#include <vector>

#include "base/record.h"
#include "match/rules/player_attribute.h"

// The tuning of the swipe and the shot, and the levels of the player who shoots.
struct StrikerSO {
  // The swipe. Lengths are fractions of the viewport.
  float minDrawSpeed = 0;
  float maxDrawSpeed = 0;
  float swipeWindow = 0;  // A swipe is closed this many seconds after it began.
  float minLineLength = 0;
  float deltaXMax = 0;
  float deltaXMin = 0;  // A smaller bend counts as a straight swipe.
  float minCurvePoint = 0.1f;
  float maxCurvePoint = 0.7f;

  // The ball's speed, and the speeds shown for it.
  float lowerShootLim = 12;
  float upperShootLim = 21;
  float upperShootLimitKeeper = 25.25f;
  float minMockBallSpeed = 20;
  std::vector<float> mockBallTopSpeed;  // By row of the power table.

  // The slowest shots get the most gravity.
  float minGravity = 0;
  float maxGravity = 0;
  float minGravityLongDistance = 4;
  float maxGravityLongDistance = 5;

  // The speed of a practice kick's animation.
  float strikerAnimSepIndex = 0;
  float minAnimSpeed = 0;
  float maxAnimSpeed = 0;

  // Models of the curve and of a swipe's rise to experiment with; the shot calculation uses neither.
  std::vector<Vec2> curvePointValueTuple;
  float midCurvePoint = 0.5f;
  float minCurve = 0.6f;
  float midCurve = 0.7f;
  float endCurve = 0.6f;
  float curveMultiplier = 2;
  float groundRegion = 0;
  float goalRegion = 0;
  float groundWeight = 0;
  float goalWeight = 0;
  float airWeight = 0;

  PlayerAttribute::Power powerAttribute{2};
  PlayerAttribute::Curve curveAttribute{2};
  PlayerAttribute::Accuracy accuracyAttribute{2};

  void SetStrikerAttribute(int power, int curve, int accuracy);
  // The two rows of the curve table on either side of `curvePoint`; zero when there are none.
  std::pair<Vec2, Vec2> GetCurveValueRange(float curvePoint) const;
  // The rise between two screen heights, with the ground, the goal and the air each weighted.
  float GetDeltaY(float startY, float endY) const;

  RECORD_FIELDS(minDrawSpeed, maxDrawSpeed, swipeWindow, minLineLength, deltaXMax, deltaXMin, minCurvePoint,
                maxCurvePoint, lowerShootLim, upperShootLim, upperShootLimitKeeper, minMockBallSpeed,
                mockBallTopSpeed, minGravity, maxGravity, minGravityLongDistance, maxGravityLongDistance,
                strikerAnimSepIndex, minAnimSpeed, maxAnimSpeed, curvePointValueTuple, groundRegion,
                goalRegion, groundWeight, goalWeight, airWeight)
};

// The measurements of the goal.
struct GoalLimits {
  float goalHeight = 0;
  float goalWidth = 0;
  float goalDepth = 0;
  // No shot can be aimed outside this boundary.
  float goalOuterLimitsWidth = 0;
  float goalOuterLimitsHeight = 0;
  float poleRadius = 0;
  float ballRadius = 0.12f;  // As the frame sees it.
  Vec3 goalPosition{};       // The middle of the goal line.
  float bullsEyeRadius = 0;

  RECORD_FIELDS(goalHeight, goalWidth, goalDepth, goalOuterLimitsWidth, goalOuterLimitsHeight, poleRadius,
                ballRadius, goalPosition, bullsEyeRadius)
};

// How the ball bounces.
struct BallSO {
  float ballBounce = 0;           // The share of its falling speed that it keeps on the ground,
  float poleCollisionBounce = 0;  // and of its speed at a post.
  float minRadius = 0.04f;
  float maxRadius = 0.12f;  // It touches the net at this distance.

  RECORD_FIELDS(ballBounce, poleCollisionBounce, minRadius, maxRadius)
};

// The tuning of the keeper's swipe, and the level of the player who keeps goal.
struct KeeperConstants {
  float minSwipeDistance = 0.4f;  // The swipe is over once it is this long, in screen units.
  float defaultSaveRatio = 0.8f;  // The share of the flight after which no swipe is waited for.

  PlayerAttribute::GoalKeeping goalKeepingAttribute{1};

  void SetPlayerGoalKeeping(int level) { goalKeepingAttribute = PlayerAttribute::GoalKeeping(level); }

  RECORD_FIELDS(minSwipeDistance, defaultSaveRatio)
};

// The tuning file that the game and the server share.
struct MatchTuning {
  StrikerSO striker;
  GoalLimits goal;
  BallSO ball;
  KeeperConstants keeper;

  // Both throw base::JsonError for a file that is damaged or holds values no match can be played with.
  static MatchTuning Load();
  static MatchTuning Load(const base::Path& path);

  RECORD_FIELDS(striker, goal, ball, keeper)
};
