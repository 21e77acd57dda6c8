#pragma once

#include <string>

#include "ui/animations/screen_animations.h"

// Brings in the bag slots of its row one after the other. Each slot carries an animator.
class BagSlotsAnimation : public ScreenAnimations {
  engine::Routine Play() override { return TriggerAnimation("SetTransition"); }
  engine::Routine Reset() override { return TriggerAnimation("ResetTransition"); }
  engine::Routine TriggerAnimation(std::string trigger);

  float waitTime = Field("waitTime");
};
