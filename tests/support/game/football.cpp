/*
 * Turns a wished-for shot or dive into finger movements on the match scene that is running. Shots
 * are projected from the world to the screen through the main camera and swiped from the ball to
 * the aim. Dives wait on the ball's flight time, so that the swipe lands at a chosen moment after
 * the kick. The state is read from the scene's DependencyManager, so a match scene must be loaded,
 * except for CanShoot() and CanDive(), which answer false without one.
 */
#include "support/game/football.h"

#include <numbers>

#include "engine/canvas/screen.h"
#include "engine/world/camera.h"
#include "match/ball/ball.h"
#include "match/keeper/keeper.h"
#include "match/keeper/keeper_input.h"
#include "match/striker/striker.h"
#include "match/striker/striker_input.h"

namespace {

// 17 points make 16 equal legs, enough to draw a bend as a curve.
constexpr int kSwipePoints = 17;
// Long enough for the opponent to use up his turn.
constexpr float kTurnPatience = 30;

GamePlay::DependencyManager& Scene() { return *GamePlay::DependencyManager::Instance(); }

}  // namespace

bool CanShoot() {
  return GamePlay::DependencyManager::Instance() &&
         Scene().striker->GetObject().Get<StrikerInputDefination>();
}

bool CanDive() {
  return GamePlay::DependencyManager::Instance() && Scene().keeper->GetObject().Get<KeeperInput>();
}

Vec2 OnScreen(Vec3 point) { return XY(engine::Camera::Main()->WorldToViewport(point)); }

std::vector<Vec2> SwipeFor(const Shot& shot) {
  const Vec2 from = OnScreen(Scene().BallSpot());
  const Vec2 to = OnScreen({shot.aim, Constants::GoalZPlane});
  std::vector<Vec2> path;
  for (int i = 0; i < kSwipePoints; ++i) {
    const float along = static_cast<float>(i) / (kSwipePoints - 1);
    // The sine is 0 at both ends and 1 halfway, so a bend moves neither the start nor the aim:
    // with 0.1 the middle point shifts by 0.1 to the right.
    path.push_back(Mix(from, to, along) + Vec2{shot.bend * std::sin(along * std::numbers::pi_v<float>), 0});
  }
  return path;
}

void Shoot(GameDriver& game, const Shot& shot) {
  game.WaitUntil(CanShoot, kTurnPatience);
  // The camera takes its place with the next fixed steps.
  game.Frames(4);
  const std::vector<Vec2> path = SwipeFor(shot);
  float length = 0;
  for (std::size_t i = 1; i < path.size(); ++i) length += glm::distance(path[i - 1], path[i]);
  // Length over speed gives the swipe's seconds: 0.6 of a screen at speed 3 takes 0.2.
  game.Swipe(path, length / shot.drawSpeed);
}

float FlightTime() { return Scene().ball->GetBall()->GetLocalTime(); }

void WaitForKick(GameDriver& game) { WaitForFlightTime(game, 0); }

void WaitForFlightTime(GameDriver& game, float seconds) {
  game.WaitUntil([seconds] { return FlightTime() > seconds; });
}

void Dive(GameDriver& game, float angle, float swipeTime) {
  game.WaitUntil(CanDive, kTurnPatience);
  // The finger takes a frame to come down and another to move.
  WaitForFlightTime(game, std::max(swipeTime - 2 * GameDriver::kFrame, 0.0f));
  const Vec2 way{std::cos(glm::radians(angle)), std::sin(glm::radians(angle))};
  const Vec2 from{0.5f, 0.45f};
  // Twice the least distance that counts as a swipe, divided by the canvas size to turn it into
  // screen fractions.
  const Vec2 to = from + way * 2.0f * Scene().tuning.keeper.minSwipeDistance / engine::CanvasSize();
  game.TouchDown(from);
  game.TouchMove(to);
  game.TouchUp(to);
}

void DiveCorrectly(GameDriver& game, float angleError, float timeError) {
  game.WaitUntil(CanDive, kTurnPatience);
  // The best swipe is worked out from the opponent's recorded shot, so this comes after the wait
  // for the keeper's turn.
  const KeeperCalculations keeper(CurrentTurn().strikerOutputValues, Scene().tuning,
                                  Scene().Session().T1SpeedValue);
  const KeeperSwipe best = keeper.BestSwipe(Scene().keeper->GetNode().Position().x);
  Dive(game, KeeperCalculations::GetAngle(best.start, best.end) + angleError, best.swipeTime + timeError);
}

const TurnRecords& CurrentTurn() { return Scene().Session().records; }

Vec3 BallPosition() { return Scene().ball->GetNode().Position(); }
