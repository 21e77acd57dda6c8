#pragma once

#include "engine/assets/templates.h"
#include "match/dependency_manager.h"
#include "practice/props/stopper_movement.h"

// Puts a practice level's defenders between the ball and the goal, and remembers whether one stopped the
// shot.
class StarStopperManager : public SceneObjectController {
 public:
  using Entries = std::vector<LevelDataSO::StarStopperInfoData>;

  // A plane holds either one group or single stoppers; where it has both, the singles are left out.
  engine::Routine SpawnAndManageStoppers(Entries stoppersData);
  void ClearStoppers();
  // Turns the shot back from a stopper on the plane at `z`. False when no shot is on its way to the goal.
  bool BlockShot(float z);

  bool HasStopperCollidedForResult = false;

 private:
  void OnStart() override;
  void SpawnGroup(StopperPlane plane, const Entries& entries);
  void SpawnSingle(const LevelDataSO::StarStopperInfoData& entry);
  engine::Object CreateStopper(const engine::Object& parent);
  void CheckStopperOverlapping(StopperMovementBase& added) const;

  engine::Template stopperPrefab = Field("stopperPrefab");
  engine::Template ballSensor = Field("ballSensor");
  std::vector<engine::Ref<StopperMovementBase>> stopperObjects;
};
