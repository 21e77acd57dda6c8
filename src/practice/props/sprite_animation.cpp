/*
 * Pops a target up to full size when it is created, and replaces its face with shards before
 * destroying it.
 */
#include "practice/props/sprite_animation.h"

#include "engine/animation/tween.h"

REGISTER_BEHAVIOUR(SpriteAnimation);

void SpriteAnimation::OnCreate() {
  const auto target = GetObject().As<engine::Node>();
  target.SetScale(Vec3(0.1f));
  engine::ScaleTo(target, Vec3(1), 0.3f).SetEase(engine::Ease::OutBack);
}

void SpriteAnimation::StartDestroyAnimation() {
  // The flag is read and raised in one step, so a second hit during the burst starts nothing.
  if (!std::exchange(playAnim, true)) StartRoutine(BreakApart());
}

engine::Routine SpriteAnimation::BreakApart() {
  face.SetActive(false);
  shards->Play();
  co_await engine::Seconds(1);
  GetObject().Destroy();
}
