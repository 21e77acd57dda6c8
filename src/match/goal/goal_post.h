#pragma once

#include <vector>

#include "engine/world/material.h"
#include "match/dependency_manager.h"

// The goal as it is seen in each turn, with the bull's-eye targets that hang in it. Its shapes are the
// scene's GoalGeometry.
class GoalPost : public SceneObjectController {
 public:
  // The keeper looks through the goal from behind, so for him it turns translucent.
  void SetKeeperPost() const;
  // Bursts the target that the turn's shot hits.
  void DestroyTarget() const;

 private:
  void OnEnable() override;
  // Only the striker sees the targets.
  void SetTargetPos();

  engine::Template bullsEyeTarget = Field("bullsEyeTarget");
  engine::Material netMat = Field("netMat");
  engine::Material poleMat = Field("poleMat");
  std::vector<engine::Node> bullsEyeTargets;
};
