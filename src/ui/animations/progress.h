#pragma once

#include "engine/routine.h"
#include "engine/time.h"

// Calls `show` once a frame with the share of `seconds` that has passed: 0 at once, and exactly 1 at the end.
template <class Show>
engine::Routine Progress(float seconds, Show show) {
  for (float elapsed = 0; elapsed < seconds; elapsed += engine::DeltaTime()) {
    show(elapsed / seconds);
    co_await engine::NextFrame();
  }
  show(1.0f);
}
