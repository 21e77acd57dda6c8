/*
 * Builds a level from its record and stores which one comes next. OnLevelComplete only saves the
 * progress; LoadCurrentLevel reads it back to load that level.
 */
#include "practice/levels/level_manager.h"

#include "practice/session/practice_mode_manager.h"

REGISTER_BEHAVIOUR(LevelManager);

void LevelManager::LoadLevel(int levelIndex) {
  if (levelIndex >= std::ssize(levelsDatabase.levels)) base::log::Debug("All levels completed!");
  // An index past the end gives the last level. The reference points into levelsDatabase, so it
  // stays valid after this method returns.
  const LevelDataSO& level = levelsDatabase.GetLevel(levelIndex);
  bullsEyeCount = level.bullsEyeInfo.bullsEyeCount;

  // Must come before the new routines start, since it stops all that run on this object.
  ClearPropsOfLevel();
  StartRoutine(stopperManager->SpawnAndManageStoppers(level.stoppers));
  StartRoutine(bullsEyeMovementManager->SpawnAndManageBullsEye(level.bullsEyeInfo));
  StartRoutine(starWindManager->SetUpWind(level.windInfo));
  PracticeMode::Hud().InitShootAndTargetCounter(level.shootBallCount, level.targetHitCount);
  PracticeMode::Hud().levelObjective->SetLevel(level);
}

void LevelManager::OnLevelComplete() const {
  const auto [shown, index] = FSPreferanceManager::GetLevelData();
  FSPreferanceManager::SaveLevelData(
      {shown + 1, levelsDatabase.GetRandomLevelIndex(shown, index, engine::Rng())});
}

void LevelManager::ClearPropsOfLevel() {
  // Stopped first, or a routine still spawning could add props after the clearing.
  StopAllRoutines();
  stopperManager->ClearStoppers();
  bullsEyeMovementManager->CleanUp();
  PracticeMode::Hud().ShowWind(false);
}
