/*
 * Turns the account record into the parts of a profile card and works out the win percentage.
 * Fields not set here keep the defaults of their structs, such as an empty userID.
 */
#include "ui/home/profile/profile_data.h"

#include "core/records/protocol/sfs_custom.h"
#include "core/session/data_manager.h"

namespace HomeScreen {

ProfileStatsData ProfileStatsData::Of(const UserDetails& player) {
  return {.totalMatches = player.totalMatchPlayed,
          .streak = player.winStreak,
          .matchesWon = player.totalWinings,
          .highestLevel = player.level,
          .totalCoinsWon = player.totalCoins};
}

int ProfileStatsData::WinPercent() const {
  // Multiplying first keeps the fraction, and 64 bits keep the product from overflowing: 2 wins in
  // 3 matches give 200 / 3 = 66.
  return totalMatches > 0 ? static_cast<int>(std::int64_t{matchesWon} * 100 / totalMatches) : 0;
}

SkillsData SkillsData::Of(std::string_view title, bool isGoalkeeping) {
  constexpr int kGoalkeepingSegments = 6;
  SkillsData skill{.title = std::string(title)};
  // Goalkeeping has 6 segments; the other attributes keep the default of 11.
  if (isGoalkeeping) skill.totalAttr = kGoalkeepingSegments;
  return skill;
}

void ProfileData::SetData(const UserDetails& playerDetails) {
  profileInfoData = {.level = playerDetails.level,
                     .totalCoins = playerDetails.totalCoins,
                     .currentCoins = playerDetails.currentCoins,
                     .medalsEarned = DataManager::UIData::totalMedalsEarned,
                     .userXP = playerDetails.xpFill,
                     .name = SFSCustom::MOCKER_GAME ? "Mocker" : playerDetails.userName,
                     .imageURL = playerDetails.profileImage};
}

}  // namespace HomeScreen
