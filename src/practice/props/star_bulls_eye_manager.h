#pragma once

#include "engine/assets/templates.h"
#include "practice/levels/level_data_so.h"
#include "practice/props/bulls_eyes.h"

// Deals a practice level's targets and tests shots against them. Its node is the middle of the goal mouth.
class StarBullsEyeManager : public engine::Behaviour {
 public:
  // Removes the targets at once, and deals the new ones half a second later.
  engine::Routine SpawnAndManageBullsEye(LevelDataSO::StarBullsEyeInfo record);
  // The same, for another set of the kind that was dealt last.
  void SpawnAndManageBullsEye() { respawn = StartRoutine(SpawnAndManageBullsEye(starBullsEyeInfo)); }
  // Also calls off a set that is about to be dealt again.
  void CleanUp();

  bool HasBullsEyes() const { return starBullsEyeInfo.bullsEyeCount > 0; }
  // Breaks the first target that the ball is on.
  bool CheckBullsEyeHit(Vec3 ball) const;

 private:
  void RemoveTargets();
  void GenerateStationary();
  void GenerateMovingBullsEye(float speed);
  template <class Kind, class... Args>
  void GenerateTarget(Args... args) {
    targets.push_back(engine::Instantiate(targetObject, GetObject()).Add<Kind>(args...));
  }

  engine::Template targetObject = Field("targetObject");
  std::vector<engine::Ref<BullsEyeBase>> targets;
  LevelDataSO::StarBullsEyeInfo starBullsEyeInfo;
  engine::Task respawn;
};
