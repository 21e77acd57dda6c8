#pragma once

#include "engine/behaviour.h"
#include "engine/world/material.h"

// Makes the net bulge and swing where the ball runs into it. It only watches: the flight is not its business.
class GoalNet : public engine::Behaviour {
  void OnFixedUpdate() override;
  void OnUpdate() override;
  // Negative for a point outside the goal.
  float DistanceToNet(Vec3 point) const;

  engine::Node ball = Field("ball").Or(engine::Node());
  engine::Material material = Field("material");
  Vec3 size = Field("size");

  Vec3 lastPosition{};
  float strength = 0;
  float sinceImpact = 0;
};
