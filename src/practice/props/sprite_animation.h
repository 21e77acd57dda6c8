#pragma once

#include "engine/behaviour.h"
#include "engine/node.h"
#include "engine/world/particles.h"

// A target's entrance and its end: it springs up when it is dealt, and bursts into shards when it is hit.
class SpriteAnimation : public engine::Behaviour {
 public:
  // Destroys the target once the shards have fallen. Only the first call counts.
  void StartDestroyAnimation();

 private:
  void OnCreate() override;
  engine::Routine BreakApart();

  engine::Node face = Field("face");
  engine::Ref<engine::Particles> shards = Field("shards");
  bool playAnim = false;
};
