#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/record.h"

struct UserDetails;

// A profile card: the player's own, or another's as the server sends it.
namespace HomeScreen {

struct ProfileInfoData {
  int level = 0;
  std::int64_t totalCoins = 0;  // Earned over the account's life.
  std::int64_t currentCoins = 0;
  int medalsEarned = 0;
  float userXP = 0;  // Of the current level, in percent.
  std::string name;
  std::string imageURL;
  std::string userID;

  RECORD_FIELDS(level, totalCoins, currentCoins, medalsEarned, userXP, name, imageURL, userID)
};

struct ProfileStatsData {
  int totalMatches = 0;
  int winRatio = 0;  // Not filled in reliably: show WinPercent instead.
  int streak = 0;
  int matchesWon = 0;
  int highestLevel = 0;
  std::int64_t totalCoinsWon = 0;

  static ProfileStatsData Of(const UserDetails& player);
  // Rounded down; 0 before the first match.
  int WinPercent() const;

  RECORD_FIELDS(totalMatches, winRatio, streak, matchesWon, highestLevel, totalCoinsWon)
};

// One attribute's bar, in segments.
struct SkillsData {
  std::string title;
  int playerAttr = 3;
  int ballAttr = 2;
  int totalAttr = 11;

  static SkillsData Of(std::string_view title, bool isGoalkeeping);

  RECORD_FIELDS(title, playerAttr, ballAttr, totalAttr)
};

struct ProfileData {
  std::string SkillsText;
  std::string userId;  // Empty for the player's own.
  std::vector<SkillsData> skillsData;
  ProfileStatsData profileStatsData;
  ProfileInfoData profileInfoData;

  // Fills `profileInfoData`.
  void SetData(const UserDetails& playerDetails);

  RECORD_FIELDS(SkillsText, userId, skillsData, profileStatsData, profileInfoData)
};

}  // namespace HomeScreen
