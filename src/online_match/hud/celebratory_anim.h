#pragma once

#include "engine/world/particles.h"

// Two confetti cannons at the edges of the view, for the winner.
class CelebratoryAnim : public engine::Behaviour {
 public:
  void StartCelebratoryAnim();
  void StopCelebratoryAnim();

 private:
  engine::Ref<engine::Particles> confetti_1_PS = Field("leftConfetti");
  engine::Ref<engine::Particles> confetti_2_PS = Field("rightConfetti");
};
