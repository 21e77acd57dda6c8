#pragma once

// How far the player has come in practice.
struct LevelData {
  int DisplayLevel = 1;    // The number that he sees. It grows without end.
  int RealLevelIndex = 0;  // The level of the LevelDatabase that he plays next.

  bool operator==(const LevelData&) const = default;
};

// Keeps that progress in the preferences.
namespace FSPreferanceManager {

LevelData GetLevelData();
void SaveLevelData(const LevelData& levelData);

// Moves the progress over from the keys of earlier versions.
void MigrateData();
// The index of the last cleared level under those keys, or -1.
int LoadProgress();

}  // namespace FSPreferanceManager
