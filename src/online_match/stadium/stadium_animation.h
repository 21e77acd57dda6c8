#pragma once

#include "engine/animation/animator.h"

// Starts a flag's waving at a random point whenever it is shown, so that the flags do not wave in step.
class FlagAnimationOffset : public engine::Behaviour {
  void OnEnable() override;

  engine::Ref<engine::Animator> animator = Field("animator");
};

// Switches a light off for a moment, again and again at random.
class Flicker : public engine::Behaviour {
  void OnEnable() override { StartRoutine(Cycle()); }
  engine::Routine Cycle();

  engine::Object light = Field("light");
  float offtime = Field("offtime");
};
