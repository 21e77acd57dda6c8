/*
 * Stores the shown level number and the index of the level behind it as two separate preferences.
 * MigrateData fills them from the older keys; the presence of both new keys marks the move as
 * done.
 */
#include "practice/levels/level_progress.h"

#include "base/log.h"
#include "engine/preferences.h"
#include "practice/levels/level_database.h"

namespace {

namespace prefs = engine::prefs;

constexpr char kDisplayLevel[] = "DisplayLevel";
constexpr char kLevelIndex[] = "LevelIndex";
constexpr char kLastClearedLevel[] = "LastClearedLevel";
constexpr char kOngoingLevel[] = "OngoingLevel";
constexpr char kMaxLevel[] = "MaxLevel";

}  // namespace

namespace FSPreferanceManager {

// A new player starts at shown level 1, index 0.
LevelData GetLevelData() { return {prefs::GetInt(kDisplayLevel, 1), prefs::GetInt(kLevelIndex, 0)}; }

void SaveLevelData(const LevelData& levelData) {
  prefs::SetInt(kDisplayLevel, levelData.DisplayLevel);
  prefs::SetInt(kLevelIndex, levelData.RealLevelIndex);
  prefs::Save();
}

int LoadProgress() { return prefs::GetInt(kLastClearedLevel, -1); }

void MigrateData() {
  if (prefs::HasKey(kDisplayLevel) && prefs::HasKey(kLevelIndex)) {
    return base::log::Debug("Migration already completed.");
  }
  if (const int cleared = LoadProgress(); cleared >= 0) {
    // The old key names the last cleared level, the new one the next to play: 4 becomes 5. From
    // LevelNumberAvoided - 1, which is 31, the index is kept: 40 stays 40.
    const int index = cleared < LevelDatabase::LevelNumberAvoided - 1 ? cleared + 1 : cleared;
    prefs::SetInt(kLevelIndex, index);
    base::log::Debug("Migrated LastClearedLevel: {0}", index);
  }
  // 1 is also the default of GetLevelData, so it needs no writing.
  if (const int ongoing = prefs::GetInt(kOngoingLevel, 1); ongoing > 1) {
    prefs::SetInt(kDisplayLevel, ongoing);
    base::log::Debug("Migrated OngoingLevel: {0}", ongoing);
  }
  // The new keys are saved before the old ones go, so the progress is always held by one set. If
  // only one new key was written, a later run finds no old keys and changes nothing.
  prefs::Save();
  for (const char* key : {kLastClearedLevel, kOngoingLevel, kMaxLevel}) prefs::DeleteKey(key);
  base::log::Debug("Old keys deleted after migration.");
}

}  // namespace FSPreferanceManager
