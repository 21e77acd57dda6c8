#pragma once

#include <vector>

#include "engine/assets/templates.h"
#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"

// Sparkles that fade in at random points of their own rectangle, drift upwards while they turn, and fade
// out, over and over while the object is active. A cycle that ends while it is not stops that sparkle. Each
// stays whole inside the rectangle, so a rectangle inside whatever clips it never shows one cut off.
class PremiumRewardsParticles : public engine::Behaviour {
 public:
  engine::Widget InstantiateParticles(const engine::Picture& particle);
  // From the rectangle's centre, as the sparkles are placed: one where a sparkle of that side lies whole.
  Vec2 GetRandomPosition(float side) const;
  void AnimateParticles(engine::Widget particle);

 private:
  void OnStart() override;

  std::vector<engine::Picture> particles;
  Vec2 rect{};

  engine::Template particleTemplate = Field("particleTemplate");
  int count = Field("count").Or(50);
};
