#pragma once

#include "practice/levels/level_database.h"
#include "practice/levels/level_progress.h"
#include "practice/props/star_bulls_eye_manager.h"
#include "practice/props/star_stopper_manager.h"
#include "practice/props/star_wind_manager.h"

// Sets a level's stoppers, targets and wind up, and moves the player's progress on.
class LevelManager : public engine::Behaviour {
 public:
  void LoadCurrentLevel() { LoadLevel(FSPreferanceManager::GetLevelData().RealLevelIndex); }
  // Returns at once; the props appear over the next half second.
  void LoadLevel(int levelIndex);
  void OnLevelComplete() const;
  // Also those that have yet to appear.
  void ClearPropsOfLevel();

  static int GetCurrentLevelNumber() { return FSPreferanceManager::GetLevelData().DisplayLevel; }
  int GetBullsEyeCount() const { return bullsEyeCount; }

  const engine::Ref<StarStopperManager> stopperManager = Field("stopperManager");
  const engine::Ref<StarBullsEyeManager> bullsEyeMovementManager = Field("bullsEyeManager");
  const engine::Ref<StarWindManager> starWindManager = Field("windManager");

 private:
  const LevelDatabase levelsDatabase = LevelDatabase::Load();
  int bullsEyeCount = 0;
};
