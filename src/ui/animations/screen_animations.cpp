#include "ui/animations/screen_animations.h"

void ScreenAnimations::Run(engine::Routine animation, std::function<void()> callBack) {
  running.Stop();
  running = StartRoutine(CallBackAfter(std::move(animation), std::move(callBack)));
}

engine::Routine ScreenAnimations::CallBackAfter(engine::Routine routine, std::function<void()> action) {
  co_await routine;
  if (action) action();
}
