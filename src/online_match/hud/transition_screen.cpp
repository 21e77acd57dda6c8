/*
 * Plays fade, hold and fade back as one routine. With the default times the action runs at 1.25 of
 * 2.5 seconds.
 */
#include "online_match/hud/transition_screen.h"

#include "ui/animations/progress.h"

REGISTER_BEHAVIOUR(TransitionScreen);

void TransitionScreen::PlayAnimation(std::function<void()> action) {
  StopAllRoutines();
  StartRoutine(Play(std::move(action)));
}

engine::Routine TransitionScreen::Play(std::function<void()> action) {
  co_await Progress(fadeInTime, [this](float t) { backGround.SetAlpha(t); });
  co_await engine::Seconds(fadeHoldTime / 2);
  // Called unchecked, so the function passed in must not be empty.
  action();
  co_await engine::Seconds(fadeHoldTime / 2);
  co_await Progress(fadeOutTime, [this](float t) { backGround.SetAlpha(1 - t); });
}
