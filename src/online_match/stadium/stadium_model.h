#pragma once

#include "engine/behaviour.h"
#include "engine/world/material.h"

// The parts of a stadium's template that its dressing reaches for.
class StadiumModel : public engine::Behaviour {
 public:
  // Leaves out the smoke and the details on weaker devices.
  void TrimToQuality(int level) const;
  void SetSmokeColor(Color color) const;
  void ShowGoalPost(bool shown) const { goalPost.SetActive(shown); }

  const engine::Material flagMaterial = Field("flagMaterial");
  const engine::Material doubleFlagMaterial = Field("doubleFlagMaterial");
  const engine::Material advertMaterial = Field("advertMaterial");
  const engine::Material crowdMaterial = Field("crowdMaterial");
  const engine::Material seatsMaterial = Field("seatsMaterial");
  const engine::Material shadowMaterial = Field("shadowMaterial");
  const engine::Material baseMaterial = Field("baseMaterial");

  const engine::Object smokeGroup = Field("smokeGroup");
  const engine::Object detailGroup = Field("detailGroup");
  // Only for the matchmaking view: the match brings its own.
  const engine::Object goalPost = Field("goalPost");
};
