/*
 * Hides the screen and shifts the cover's two texts on creation, then on start plays them in and
 * unlocks the list.
 */
#include "progression/challenges/challenges_ui_manager.h"

#include "engine/animation/tween.h"

REGISTER_BEHAVIOUR(ChallengesUIManager);

namespace {
constexpr float kCoverSeconds = 0.75f;
}  // namespace

void ChallengesUIManager::OnCreate() {
  scrollView.Set("interactive", false);
  GetObject().As<engine::Widget>().SetAlpha(0);
  for (const engine::Widget& text : {seasonNumberText, seasonTimeText}) {
    text.SetAlpha(0);
    text.SetOffset({coverSlide, 0});
  }
}

void ChallengesUIManager::OnStart() { StartRoutine(TransitionAnimation()); }

engine::Routine ChallengesUIManager::TransitionAnimation() {
  const engine::Tween fade = engine::FadeTo(GetObject().As<engine::Widget>(), 1, fadeSeconds);
  engine::Tween slide;
  for (const engine::Widget& text : {seasonNumberText, seasonTimeText}) {
    engine::FadeTo(text, 1, kCoverSeconds);
    // Only the last slide is kept to wait on; both texts start together and take equally long, so
    // it stands for the other.
    slide = engine::OffsetTo(text, {}, kCoverSeconds);
  }
  co_await fade;
  co_await slide;
  scrollView.Set("interactive", true);
}
