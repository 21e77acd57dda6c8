/*
 * Loads the practice levels and decides which one follows a completed one. Load refuses an empty
 * list, and the other methods count on that when they use the last index.
 */
#include "practice/levels/level_database.h"

#include "engine/assets/asset_index.h"

namespace {

constexpr int kSpecialLevelInterval = 100;

}  // namespace

LevelDatabase LevelDatabase::Load() {
  auto database = engine::LoadData<LevelDatabase>("Levels/Practice");
  if (database.levels.empty()) throw base::JsonError("The list of practice levels is empty");
  return database;
}

// Takes the number just completed. 99 leads to the hundredth, so it gives the last level; 5 gives
// index 5, the sixth level. Past the end of the list, or at the avoided number, it draws among the
// eligible.
int LevelDatabase::GetRandomLevelIndex(int displayLevelNumber, int lastPlayedLevelIndex,
                                       base::Random& random) const {
  const int count = std::ssize(levels);
  if (displayLevelNumber % kSpecialLevelInterval == kSpecialLevelInterval - 1) return count - 1;
  // Shown numbers start at 1, so the number just completed is the index of the next level.
  if (IsInRange(displayLevelNumber) && levels[displayLevelNumber].levelNumber != LevelNumberAvoided) {
    return displayLevelNumber;
  }

  std::vector<int> eligible;
  for (int index = 0; index < count; ++index) {
    if (levels[index].useInRandomizer && index != lastPlayedLevelIndex) eligible.push_back(index);
  }
  // With nothing else to draw, the same level is played again.
  return eligible.empty() ? lastPlayedLevelIndex : random.Pick(eligible);
}

const LevelDataSO& LevelDatabase::GetLevel(int levelIndex) const {
  return levels.at(std::clamp<int>(levelIndex, 0, std::ssize(levels) - 1));
}
