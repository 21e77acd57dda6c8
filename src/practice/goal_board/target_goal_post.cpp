/*
 * Puts up sets of targets under one holder and scores the ball against those still standing.
 * SetUpGoalPost clears the board and picks a set; CalculateShotScore takes struck targets off the
 * list, and only an empty list lets the linear and circular sets come again.
 */
#include "practice/goal_board/target_goal_post.h"

#include "engine/time.h"
#include "practice/props/sprite_animation.h"

TargetGoalPost::TargetGoalPost(engine::Text multiplierAnimText, engine::Template targetObject,
                               engine::Object holder)
    : IGoalPostType(std::move(multiplierAnimText)),
      targetObject(std::move(targetObject)),
      holder(std::move(holder)) {}

void TargetGoalPost::SetUpGoalPost(TargetType targetType) {
  // With a target still standing, the linear and circular generators would return at once.
  CleanUp();
  switch (targetType) {
    case TargetType::STATIONARY_TARGET: return GenerateStationary();
    case TargetType::LINER_MOVING_TARGET: return GenerateLinear();
    case TargetType::CIRCLE_MOVING_TARGET: return GenerateCircular();
  }
}

void TargetGoalPost::GenerateStationary() {
  CleanUp();
  for (const int slot : {0, 1, 2, 3}) targets.push_back(GenerateTarget().Add<StationaryTarget>(slot));
}

void TargetGoalPost::GenerateLinear() {
  if (!targets.empty()) return;
  const bool vertical = engine::Rng().Chance(0.5f);
  for (const int slot : {0, 1}) targets.push_back(GenerateTarget().Add<LineTarget>(slot, vertical));
}

void TargetGoalPost::GenerateCircular() {
  if (targets.empty()) targets.push_back(GenerateTarget().Add<CircleTarget>());
}

int TargetGoalPost::CalculateShotScore(Vec3 ballGoalPosition) {
  int score = 0;
  // A struck target leaves the list here, so it cannot score again while its animation plays. A
  // ball on two stationary targets earns 2000 + 2000 = 4000.
  std::erase_if(targets, [&](const engine::Ref<Target>& target) {
    if (!target->GetBallCollision(ballGoalPosition)) return false;
    score += target->GetScore();
    target->GetObject().Get<SpriteAnimation>()->StartDestroyAnimation();
    return true;
  });
  return score;
}

void TargetGoalPost::CleanUp() {
  for (const auto& target : std::exchange(targets, {})) {
    if (target) target->GetObject().Destroy();
  }
}
