#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/record.h"

// One row of a leaderboard.
struct LeaderDetails {
  std::string userId;
  int xp = 0;
  int weeklyXp = 0;
  std::int64_t numCoins = 0;
  int level = 0;
  std::string name;
  std::string country;
  std::int64_t rank = 0;
  std::string profileImage;

  RECORD_FIELDS(userId, xp, weeklyXp, numCoins, level, name, country, rank, profileImage)
};

// One leaderboard as its screen gets it.
struct LeaderboardContent {
  std::vector<LeaderDetails> Top100;
  std::vector<LeaderDetails> Upper, Lower;  // The player's neighbours; the server sends none at present.
  std::int64_t UserRank = 0;
  std::int64_t NumberOfPlayers = 0;
  std::int64_t TimeDifference = 0;  // The board's reset time.
  int UserCurrentXP = 0;
};

// The leagues, and the player's move between two of them.
struct LeagueNetworkObject {
  int oldLeagueIndex = 0;
  int newLeagueIndex = 0;
  std::vector<std::string> leagueNameList;
  std::vector<std::string> colorCodeList;

  RECORD_FIELDS(oldLeagueIndex, newLeagueIndex, leagueNameList, colorCodeList)
};
