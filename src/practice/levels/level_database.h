#pragma once

#include "base/random.h"
#include "practice/levels/level_data_so.h"

// All practice levels. They are walked once in order and then revisited at random; every hundredth that the
// player sees is the last of the list.
struct LevelDatabase {
  // The walk draws another level in place of the one with this number.
  static constexpr int LevelNumberAvoided = 32;

  // Throws when the file is damaged or holds no level.
  static LevelDatabase Load();

  // The index of the level that follows a completed one.
  int GetRandomLevelIndex(int displayLevelNumber, int lastPlayedLevelIndex, base::Random& random) const;
  // An index beyond either end gives the level at that end.
  const LevelDataSO& GetLevel(int levelIndex) const;
  bool IsInRange(int levelIndex) const { return levelIndex >= 0 && levelIndex < std::ssize(levels); }

  std::vector<LevelDataSO> levels;

  RECORD_FIELDS(levels)
};
