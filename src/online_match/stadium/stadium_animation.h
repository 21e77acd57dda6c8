#pragma once

#include "base/random.h"
#include "engine/animation/animator.h"

// Starts a flag's waving at a random point whenever it is shown, so that the flags do not wave in step.
class FlagAnimationOffset : public engine::Behaviour {
  void OnEnable() override;

  engine::Ref<engine::Animator> animator = Field("animator");
};

// Switches a light off for a moment, again and again at random, on the world's clock (engine::WorldTime).
// Each moment runs on from where the one before ended, not from the frame that shows its end, so that it
// flickers alike however often the world is shown: at every frame or on the beat.
class Flicker : public engine::Behaviour {
  void OnEnable() override;
  void OnUpdate() override;

  engine::Object light = Field("light");
  float offtime = Field("offtime");
  // Not the game's source: how the world idles must not change how a match goes.
  base::Random random{NextSeed()};
  bool lit = true;
  float left = 0;

  static std::uint64_t NextSeed();
};
