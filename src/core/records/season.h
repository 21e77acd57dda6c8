#pragma once

#include <string>
#include <vector>

#include "base/record.h"

enum class SeasonRewardPremiumType { FREE_REWARD, PREMIUM_REWARD };

// What a level of a season's track gives.
enum class SeasonRewardType {
  COINS,
  GEMS,
  BAG,
  SPIN,
  ATTRIBUTE,
  BOOSTER,
  BALL,
  SPECIAL_SHOT,
  SPECIAL_EFFECT,
  SPECIAL_CARDS,
};

// The reward for one level of a season's track.
struct SeasonRewardObject {
  bool rewardClaimed = false;
  // 0 coins, 1 gems, 2 bag, 3 spin, 4 attribute card, 5 booster, 6 ball, 7 special shot, 8 special effect,
  // 9 special card.
  int rewardType = 0;
  // JSON, in a shape that follows the type: SeasonBagDetails for a bag, CardDetailsContent for 4 and 6.
  std::string content;

  RECORD_FIELDS(rewardClaimed, rewardType, content)
};

// A bag on a season's track.
struct SeasonBagDetails {
  std::string bagType;
  int tier = 0;

  RECORD_FIELDS(bagType, tier)
};

// The season pass, with its free and its premium track.
struct SeasonObject {
  std::string userId;
  bool premiumEnabled = false;
  bool isCurrentSeason = false;
  int currentPoints = 0;
  int currentLevel = 0;  // The highest reward level reached.
  int seasonNumber = 0;  // From 0.
  std::vector<SeasonRewardObject> seasonRewards;
  std::vector<SeasonRewardObject> premiumRewards;

  RECORD_FIELDS(userId, premiumEnabled, isCurrentSeason, currentPoints, currentLevel, seasonNumber,
                seasonRewards, premiumRewards)
};

// The claim of one season reward, on its way to the server.
struct ClaimSeasonRewardObject {
  SeasonRewardPremiumType rewardPremiumType = SeasonRewardPremiumType::FREE_REWARD;
  int rewardLevel = 0;
  bool isRewardedAdSeenForPremium = false;
};
