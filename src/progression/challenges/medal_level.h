#pragma once

namespace Progression {

inline constexpr int kMedalsPerLevel = 25;

// Where a claim's medals leave the season level. A claim raises the level by one at most, and none once
// the last level is reached.
struct MedalClaim {
  int medals = 0;
  int level = 0;
  bool levelRaised = false;
  bool moved = false;  // False at the last level, where the bar stays as it is.
  // The bar's fill before the jump to the next level, and after it; a fill past the next level still ends
  // within the bar.
  float firstFill = 0;
  float secondFill = 0;
  bool hasSecondFill = false;
};

MedalClaim ClaimMedals(int medals, int level, int levelCount, int trophy);

// 0 for levels 0 to 4, 1 for 5 to 9 and so on, never past the last of `badgeCount` badges.
int BadgeIndex(int level, int badgeCount);

}  // namespace Progression
