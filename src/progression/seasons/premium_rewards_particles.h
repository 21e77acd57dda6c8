#pragma once

#include <vector>

#include "engine/assets/templates.h"
#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"

// Sparkles that fade in at random points of their own rectangle, drift upwards while they turn, and fade
// out, over and over while the object is active. A cycle that ends while it is not stops that sparkle.
class PremiumRewardsParticles : public engine::Behaviour {
 public:
  engine::Widget InstantiateParticles(const engine::Picture& particle);
  // From the rectangle's centre, as the sparkles are placed.
  Vec2 GetRandomPosition() const;
  void AnimateParticles(engine::Widget particle);

 private:
  void OnStart() override;

  std::vector<engine::Picture> particles;
  Vec2 rect{};

  engine::Template particleTemplate = Field("particleTemplate");
  int count = Field("count").Or(50);
};
