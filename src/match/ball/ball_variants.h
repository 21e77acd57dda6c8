#pragma once

#include "match/ball/ball_mechanics.h"

// The ball of an online match: the end of its flight starts the match controller's result.
class GameplayBall : public BallMechanics {
  void SendResult() override;
};

// The ball of a practice level: it has the practice controller score each shot and prepare the next.
class PracticeBall : public BallMechanics {
 public:
  void ShootBall() override;
  // Has the controller choose the spot.
  void SetBallPosition() override;

 private:
  void SendResult() override;
  engine::Routine AddDelayInReset();
};

// The ball of the simulation: the end of its flight begins the next turn.
class SimulationBall : public BallMechanics {
  void SendResult() override;
};
