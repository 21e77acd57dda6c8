/*
 * Runs one animation at a time and keeps its request until it ends, so that OnEnable can replay it
 * from the start.
 */
#include "ui/animations/screen_animations.h"

void ScreenAnimations::OnEnable() {
  if (!unfinished || running.IsRunning()) return;
  Asked again = std::move(*unfinished);
  Run(again.in, std::move(again.callBack));
}

void ScreenAnimations::Run(bool in, std::function<void()> callBack) {
  running.Stop();
  unfinished = Asked{.in = in, .callBack = std::move(callBack)};
  running = StartRoutine(RunToTheEnd(in));
}

engine::Routine ScreenAnimations::RunToTheEnd(bool in) {
  co_await (in ? Play() : Reset());
  // Cleared before the callback runs, so that a new request made inside it is kept.
  const std::optional<Asked> ended = std::exchange(unfinished, std::nullopt);
  if (ended && ended->callBack) ended->callBack();
}
