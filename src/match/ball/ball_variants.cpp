/*
 * Decides what follows a flight by overriding SendResult: the online ball hands over to the match
 * controller, the practice ball scores at once and gives input back half a second later, and the
 * simulation ball ends the turn without a pause.
 */
#include "match/ball/ball_variants.h"

#include "core/session/data_manager.h"
#include "match/ball/ball_looks.h"
#include "match/game_manager.h"
#include "online_match/camera/camera_movement.h"
#include "practice/simulation/simulation_manager.h"

using DataManager::GamePlayData::IsMyTurn;
using enum CameraMovement::CameraState;

void GameplayBall::SendResult() {
  const auto manager = GameManager::Instance();
  // Only a camera that is still chasing is halted; one that has moved on to another state stays in
  // it.
  if (Scene().cam->GetState() == STRIKER_CHASE) Scene().cam->SetState(STRIKER_HALT);
  if (!IsMyTurn) manager->SetCameraIdle();
  ballTrail->HideTrail(0.5f);
  manager->ShowShotResults(true);
}

void PracticeBall::ShootBall() {
  BallMechanics::ShootBall();
  Scene().Practice()->ShotTaken();
}

void PracticeBall::SetBallPosition() {
  // The controller goes first, because the base class reads the spot right after.
  if (const auto practice = Scene().Practice()) practice->UpdateInitialBallPostion();
  BallMechanics::SetBallPosition();
}

void PracticeBall::SendResult() {
  Scene().Practice()->UpdateScore(Records().strikerOutputValues.ballFinalPosition);
  StartRoutine(AddDelayInReset());
}

engine::Routine PracticeBall::AddDelayInReset() {
  co_await engine::Seconds(0.5f);
  ballTrail->HideTrail(0);
  Scene().Practice()->SetInputState();
}

void SimulationBall::SendResult() {
  ballTrail->HideTrail(0);
  Scene().cam->SetState(IsMyTurn ? IDLE : STRIKER_HALT);
  Scene().session.As<SimulationManager>()->EndTurn();
}
