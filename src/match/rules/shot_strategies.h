#pragma once

#include "match/rules/shot_context.h"

// One step of the shot calculation. There are three phases, and each ends before the next begins.
class ICalculationStrategy {
 public:
  explicit ICalculationStrategy(ShotContext& context) : context(context), shot(context.shot) {}
  virtual ~ICalculationStrategy() = default;

  // Settles where the ball is to go.
  virtual void SetUp() {}
  // Settles how it gets there.
  virtual void UpdateVelocityAcceleration() {}
  // Finds what it meets on the way.
  virtual void Calculate() {}

 protected:
  ShotContext& context;
  StrikerOutputValues& shot;
};

// Scatters the aim by the striker's accuracy, and pulls a near miss back towards the goal.
class AccuracyCalculationStrategy : public ICalculationStrategy {
 public:
  using ICalculationStrategy::ICalculationStrategy;
  void SetUp() override;

 private:
  Vec2 GetRandomPosition(Vec2 aim);
  Vec2 OutsideRandomization(Vec2 aim, Vec2 scattered) const;
  Vec2 ErrorCorrection(Vec2 point) const;
};

// The speed, flight time, gravity and launch of a straight shot. Every calculation has this step.
class BasicCalculation : public ICalculationStrategy {
 public:
  using ICalculationStrategy::ICalculationStrategy;
  void SetUp() override;
  void UpdateVelocityAcceleration() override;

 private:
  float GetBallSpeed() const;
  void CalculateInitialVelocity();
  void CalculateGravity();
  void CalculateBallYPosition();
};

// Sends the ball out to the side of the swipe's bend, and swings it back to the aim.
class CurveCalculationStrategy : public ICalculationStrategy {
 public:
  using ICalculationStrategy::ICalculationStrategy;
  void UpdateVelocityAcceleration() override;
};

// How far a bent swipe sends the ball out, in metres.
float CurveDistance(float deltaX, const PlayerAttribute::Curve& curve);

// Carries the ball off its aim. Allowing for that is the player's job.
class WindCalculationStrategy : public ICalculationStrategy {
 public:
  using ICalculationStrategy::ICalculationStrategy;
  void UpdateVelocityAcceleration() override;
};

// Bounces the ball off the side walls of the wall shot.
class WallCollisionStrategy : public ICalculationStrategy {
 public:
  using ICalculationStrategy::ICalculationStrategy;
  void UpdateVelocityAcceleration() override;

 private:
  // When the ball first reaches the line of an enabled wall.
  std::optional<float> TimeOfHit() const;
};

// Finds where and when the ball passes the keeper.
class BallKeeperPlanePositionStrategy : public ICalculationStrategy {
 public:
  using ICalculationStrategy::ICalculationStrategy;
  void Calculate() override;
};

// Finds the figure of the defensive wall that the ball hits.
class StopperCalculationStrategy : public ICalculationStrategy {
 public:
  using ICalculationStrategy::ICalculationStrategy;
  void Calculate() override;
};
