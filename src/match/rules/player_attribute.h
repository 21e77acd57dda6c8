#pragma once

#include "base/math.h"

// What the level of each playing attribute is worth. Levels beyond a table count as its nearest end.
namespace PlayerAttribute {

// How fast a swipe still counts, and how fast the ball then flies. Levels 2 to 11.
class Power {
 public:
  explicit Power(int level);

  float GetMaxDrawSpeed() const;
  float GetMaxBallSpeed() const;
  // The row of the table, from 0.
  int GetPowerLevel() const { return index; }

 private:
  int index;
};

// How much of a swipe's bend counts, and how far it bends the ball. Levels 2 to 11.
class Curve {
 public:
  explicit Curve(int level);

  float GetCurveMultiplier() const;
  float GetDxClamp() const;

 private:
  int index;
};

// How far a shot scatters, and how far a stray one is pulled back, in metres. Levels 2 to 11.
class Accuracy {
 public:
  explicit Accuracy(int level);

  Vec2 GetAccuracyRadius() const;
  Vec2 GetOuterRegion() const;
  Vec2 GetErrorCorrection() const;

 private:
  int index;
};

// How much wider the keeper's time window and swipe sector are. Levels 1 to 10.
class GoalKeeping {
 public:
  explicit GoalKeeping(int level);

  float GetT1Percentage() const;
  float GetT1SpeedPercentage() const;
  float GetT2Percentage() const;
  int GetPAngleOffset() const;
  int GetQAngleOffset() const;

 private:
  int index;
};

}  // namespace PlayerAttribute
