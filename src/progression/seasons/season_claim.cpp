/*
 * Works out from the season's two tracks which reward may be taken and where the list opens,
 * without changing the season.
 */
#include "progression/seasons/season_claim.h"

#include <algorithm>

namespace SeasonClaim {

const std::vector<SeasonRewardObject>& Track(const SeasonObject& season, bool isPremium) {
  return isPremium ? season.premiumRewards : season.seasonRewards;
}

// The first rule broken picks the text, so the order of the tests matters: on a closed premium
// track, a level not yet reached reports the lock and not the missing medals. With level 5 reached
// and level 2 unclaimed, level 3 gives kClaimInOrder.
std::optional<std::string_view> Refusal(const SeasonObject& season, int reachedLevel, int level,
                                        bool isPremium) {
  const auto& track = Track(season, isPremium);
  // A level off the track has nothing to claim.
  if (level < 0 || level >= std::ssize(track)) return kNeedMedals;
  if (track[level].rewardClaimed) return kAlreadyClaimed;
  if (isPremium && !season.premiumEnabled) return kPremiumLocked;
  if (reachedLevel < level) return kNeedMedals;
  if (level == 0 || track[level - 1].rewardClaimed) return std::nullopt;
  return kClaimInOrder;
}

int FirstLevelToShow(const SeasonObject& season) {
  // Capped at the free track's last level; an empty track gives -1, which skips the loop.
  const int last = std::min<int>(season.currentLevel, std::ssize(season.seasonRewards) - 1);
  for (int level = 0; level <= last; ++level) {
    if (!season.seasonRewards[level].rewardClaimed) return level;
    if (season.premiumEnabled && level < std::ssize(season.premiumRewards) &&
        !season.premiumRewards[level].rewardClaimed)
      return level;
  }
  return season.currentLevel;
}

// The first twentieth of the span stays at the top. Of 21 levels, level 10 gives 1 - (0.5 - 0.05)
// / 0.95, about 0.53, and level 20 gives 0. The max avoids a division by zero for a single level.
float ScrollPosFor(int level, int levels) {
  const float span = static_cast<float>(std::max(levels - 1, 1));
  return 1 - std::clamp((static_cast<float>(level) / span - 0.05f) / 0.95f, 0.0f, 1.0f);
}

}  // namespace SeasonClaim
