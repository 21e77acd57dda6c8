#include "practice/levels/level_progress.h"

#include "base/log.h"
#include "engine/preferences.h"
#include "platform/analytics/analytics.h"
#include "practice/levels/level_database.h"

namespace {

namespace prefs = engine::prefs;

constexpr char kDisplayLevel[] = "DisplayLevel";
constexpr char kLevelIndex[] = "LevelIndex";
constexpr char kLastClearedLevel[] = "LastClearedLevel";
constexpr char kOngoingLevel[] = "OngoingLevel";
constexpr char kMaxLevel[] = "MaxLevel";

std::string RangeOf(std::int64_t level) {
  if (level <= 10) return std::to_string(level);
  const int size = level <= 100 ? 10 : level <= 1000 ? 100 : 1000;
  const std::int64_t first = (level - 1) / size * size + 1;
  return fmt::format("{}_to_{}", first, first + size - 1);
}

void LogResult(const char* prefix, int level) {
  platform::Get<platform::Analytics>().LogEvent(prefix + RangeOf(level), {{"Level", std::int64_t{level}}});
}

}  // namespace

namespace FSPreferanceManager {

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
    const int index = cleared < LevelDatabase::LevelNumberAvoided - 1 ? cleared + 1 : cleared;
    prefs::SetInt(kLevelIndex, index);
    base::log::Debug("Migrated LastClearedLevel: {0}", index);
  }
  if (const int ongoing = prefs::GetInt(kOngoingLevel, 1); ongoing > 1) {
    prefs::SetInt(kDisplayLevel, ongoing);
    base::log::Debug("Migrated OngoingLevel: {0}", ongoing);
  }
  for (const char* key : {kLastClearedLevel, kOngoingLevel, kMaxLevel}) prefs::DeleteKey(key);
  prefs::Save();
  base::log::Debug("Old keys deleted after migration.");
}

}  // namespace FSPreferanceManager

namespace FSFirebaseLogEvent {

void LogGameCompleteEvent(int level) { LogResult("Completed_Level_", level); }

void LogGameFailedEvent(int level) { LogResult("Failed_Level_", level); }

}  // namespace FSFirebaseLogEvent
