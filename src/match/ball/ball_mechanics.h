#pragma once

#include "match/ball/ball_physics.h"

class BallMaterial;
class BallTrail;

// What the ball does when it is kicked, saved and put back. Each kind of scene adds what follows a flight.
class BallMechanics : public SceneObjectController {
 public:
  // Flies the turn's shot.
  virtual void ShootBall();
  // Back to rest on the turn's spot, out of the keeper's hands.
  void ResetBall();
  virtual void SetBallPosition();
  // The keeper's hands have arrived in the dive region `quad`, with or without stopping the ball.
  void Save(bool save, bool hasCaught, Anims quad);
  // Seconds since the kick; 0 before it.
  float GetLocalTime() const { return ballPhysics->GetLocalTime(); }

  engine::Event<> shootBall;

 protected:
  void OnCreate() override;
  // The flight is over. Once for each shot.
  virtual void SendResult() = 0;

  engine::Ref<BallPhysics> ballPhysics;
  engine::Ref<BallTrail> ballTrail;

 private:
  engine::Ref<BallMaterial> ballMaterial;
  engine::Object pitch;
};
