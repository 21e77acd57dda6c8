#pragma once

#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"

// A black cover that fades in, lets something change unseen, and fades out again.
class TransitionScreen : public engine::Behaviour {
 public:
  // `action` runs once, halfway through the black. A new call starts over, and drops an action yet to run.
  void PlayAnimation(std::function<void()> action);

 private:
  engine::Routine Play(std::function<void()> action);

  engine::Widget backGround = GetObject().As<engine::Widget>();
  float fadeInTime = Field("fadeInTime").Or(1.0f);
  float fadeHoldTime = Field("fadeHoldTime").Or(0.5f);
  float fadeOutTime = Field("fadeOutTime").Or(1.0f);
};
