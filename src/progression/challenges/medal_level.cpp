#include "progression/challenges/medal_level.h"

#include <algorithm>
#include <cstdlib>

namespace Progression {

MedalClaim ClaimMedals(int medals, int level, int levelCount, int trophy) {
  const int last = levelCount - 1;
  MedalClaim claim{.medals = medals, .level = level};
  if (level >= last) return claim;
  const int sum = std::max(0, medals) + std::max(0, trophy);
  claim.moved = true;
  if (sum >= kMedalsPerLevel) {
    claim.medals = sum % kMedalsPerLevel;
    claim.level = level + 1;
    claim.levelRaised = true;
    claim.firstFill = 1;
    // The bar shows one level: whatever lies past the next one is the medals that remain.
    claim.hasSecondFill = claim.medals > 0;
    claim.secondFill = static_cast<float>(claim.medals) / kMedalsPerLevel;
  } else {
    claim.medals = sum;
    claim.firstFill = static_cast<float>(sum) / kMedalsPerLevel;
  }
  return claim;
}

int BadgeIndex(int level, int badgeCount) { return std::clamp(std::abs(level) / 5, 0, badgeCount - 1); }

}  // namespace Progression
