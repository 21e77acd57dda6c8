/*
 * Passes each kick, save and reset to the physics, trail and material on the same object, and
 * learns of the flight's end through flightEnded, which calls the SendResult of the derived ball.
 */
#include "match/ball/ball_mechanics.h"

#include "core/session/data_manager.h"
#include "match/ball/ball_looks.h"

void BallMechanics::OnCreate() {
  pitch = GetObject().Parent();
  ballPhysics = GetObject().Get<BallPhysics>();
  ballTrail = GetObject().Get<BallTrail>();
  ballMaterial = GetObject().Get<BallMaterial>();
  ballPhysics->flightEnded.Add(this, &BallMechanics::SendResult);
  GetNode().SetPosition(Scene().BallSpot());
}

void BallMechanics::ShootBall() {
  ballPhysics->Simulate(Records().strikerOutputValues);
  ballTrail->ShowTrail();
  shootBall.SafeInvoke();
}

void BallMechanics::ResetBall() {
  // The parent found in OnCreate is put back, so a ball that was attached elsewhere returns to the
  // pitch.
  GetObject().SetParent(pitch);
  GetNode().SetScale(Vec3(1));
  ballTrail->Clear();
  ballMaterial->SetMaterial(DataManager::GamePlayData::IsMyTurn);
  ballPhysics->ResetBallPhysics();
}

void BallMechanics::SetBallPosition() { GetNode().SetPosition(Scene().BallSpot()); }

void BallMechanics::Save(bool save, bool hasCaught, Anims quad) {
  if (save) ballPhysics->KeeperBallCollision(quad, hasCaught);
}
