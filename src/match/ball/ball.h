#pragma once

#include "match/ball/ball_mechanics.h"

// The match ball. It gives itself the mechanics of the kind of scene it is in.
class Ball : public SceneObjectController {
 public:
  // There from the ball's OnCreate on.
  engine::Ref<BallMechanics> GetBall() const { return ball; }
  engine::Ref<BallPhysics> GetPhysics() const { return GetObject().Get<BallPhysics>(); }
  using SceneObjectController::GetNode;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  engine::Ref<BallMechanics> ball;
};
