#pragma once

#include "engine/behaviour.h"
#include "engine/world/particles.h"

// The confetti cannons that flank the striker when he has completed a level.
class CelebratoryAnimPractice : public engine::Behaviour {
 public:
  void StartCelebratoryAnim(Vec3 ballStartingPosition) const;
  void StopCelebratoryAnim() const;

 private:
  std::vector<engine::Ref<engine::Particles>> cannons = Field("cannons");
};
