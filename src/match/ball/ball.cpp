/*
 * Adds the mechanics that match the scene's type and subscribes them to the turn switch, which
 * resets the ball. OnCreate must come first, because the subscription is made on the mechanics
 * object.
 */
#include "match/ball/ball.h"

#include "match/ball/ball_variants.h"
#include "match/game_manager.h"

void Ball::OnCreate() {
  switch (GetObjectType()) {
    case ObjectType::Practice: ball = GetObject().Add<PracticeBall>(); break;
    case ObjectType::Gameplay: ball = GetObject().Add<GameplayBall>(); break;
    case ObjectType::Simulation: ball = GetObject().Add<SimulationBall>(); break;
  }
}

void Ball::OnEnable() {
  if (const auto manager = GameManager::Instance()) {
    manager->SwitchTurnAction.Add(ball.Get(), &BallMechanics::ResetBall);
  }
}

void Ball::OnDisable() {
  // Removes by the same object that OnEnable subscribed.
  if (const auto manager = GameManager::Instance()) manager->SwitchTurnAction.RemoveAll(ball.Get());
}

REGISTER_BEHAVIOUR(Ball);
