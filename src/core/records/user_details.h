#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/record.h"
#include "core/records/bags.h"
#include "core/records/balls.h"
#include "core/records/friends.h"
#include "core/records/outfit.h"

// The player's progress in one attribute.
struct UserPlayingAttributesContent {
  int playerLevel = 0;
  int ballLevel = 0;
  int totalLevel = 0;
  int cards = 0;  // Collected towards the next upgrade.
  int coinsRequired = 0;
  int cardsRequired = 0;

  bool CanRise() const { return playerLevel < kHighestUpgradeLevel; }
  bool HasCardsForUpgrade() const { return CanRise() && cards >= cardsRequired; }

  RECORD_FIELDS(playerLevel, ballLevel, totalLevel, cards, coinsRequired, cardsRequired)
};

// The four attributes that shape a player's shots and saves.
struct UserPlayingAttributes {
  std::vector<std::string> attributeJourney;
  UserPlayingAttributesContent power, accuracy, curve, goalKeeping;

  RECORD_FIELDS(attributeJourney, power, accuracy, curve, goalKeeping)
};

// The timer of the free-coins offer, and when the server will next pay a free reward: not before its time,
// and only once the player has played more matches than he had at the last one.
struct FreeRewardData {
  std::int64_t freeCoinsTime = 0;   // From when they can be claimed, in Unix seconds.
  std::int64_t freeRewardTime = 0;  // From when the next free reward is paid, in Unix seconds.
  int freeRewardMatches = 0;        // Matches played when the last one was paid.

  RECORD_FIELDS(freeCoinsTime, freeRewardTime, freeRewardMatches)
};

// The server's proof that a rewarded ad was watched, which the client only carries.
struct RewardAdDetails {
  std::string userId, adNetwork, adUnit, keyId, rewardedAmount, rewardItem, signature, timeStamp,
      transactionId;

  RECORD_FIELDS(userId, adNetwork, adUnit, keyId, rewardedAmount, rewardItem, signature, timeStamp,
                transactionId)
};

// A spin-wheel reward as the server stores it.
struct DeserialiseReward {
  std::string rewardJson;
  int type = 0;  // What the JSON holds: 0 currency, 1 a bag, 2 an item.

  RECORD_FIELDS(rewardJson, type)
};

// The profile: all that the server keeps about a player. It holds values only, so any copy is a deep copy.
struct UserDetails {
  std::string userId;
  std::string deviceId;
  std::string userName;
  std::string language;
  std::string profileImage;  // The picture's key in the storage; empty when there is none.
  std::string selectedGender;
  float xpFill = 0;                   // Of the current level, in percent.
  std::int64_t timerForSpinList = 0;  // When the next spin is due, in Unix milliseconds.
  int cash = 0;                       // Gems.
  int level = 0;
  int userXP = 0;
  int localWinStreak = 0;
  int winStreak = 0;
  std::int64_t totalCoins = 0;  // Earned over the account's life.
  int totalWinings = 0;         // Matches won.
  std::int64_t currentCoins = 0;
  int totalMatchPlayed = 0;
  int rankingForMatchMaking = 0;
  int abTestingGroupId = 0;
  bool isDuplicateClean = false;
  bool showRewardedBag = false;
  bool isNewPlayer = false;
  int totalNumOfBagsReceived = 0;
  bool challengeEnabled = false;
  std::string country;
  std::string city;
  std::string continent;
  std::string countryCode;
  std::vector<std::string> unexploredAssetList;  // Owned items that the player has not looked at yet.
  int selectedKitType = 0;                       // 0 male, 1 female.
  PlayerKitAttributes maleGoalie;
  PlayerKitAttributes femaleGoalie;
  PlayerKitAttributes maleStriker;
  PlayerKitAttributes femaleStriker;
  std::vector<UserFriend> friendList;
  std::vector<RewardAdDetails> rewardAdList;
  BagDetails bagDetails;
  BallDetails ballDetails;
  UserPlayingAttributes userPlayingAttributes;
  FreeRewardData freeRewardsData;
  int unseenFriendRequestCount = 0;
  std::optional<DeserialiseReward> unclaimedSpinRewards;
  std::optional<DeserialiseReward> potentialSpinRewards;
  bool isAdDisabled = false;
  bool lifetimeAdFreeStatus = false;
  int careerModeLevel = 0;  // The practice level as it is shown.
  int careerModeRealLevelIndex = 0;

  const PlayerKitAttributes& WornKit() const { return selectedKitType == 0 ? maleStriker : femaleStriker; }

  RECORD_FIELDS(userId, deviceId, userName, language, profileImage, selectedGender, xpFill, timerForSpinList,
                cash, level, userXP, localWinStreak, winStreak, totalCoins, totalWinings, currentCoins,
                totalMatchPlayed, rankingForMatchMaking, abTestingGroupId, isDuplicateClean, showRewardedBag,
                isNewPlayer, totalNumOfBagsReceived, challengeEnabled, country, city, continent, countryCode,
                unexploredAssetList, selectedKitType, maleGoalie, femaleGoalie, maleStriker, femaleStriker,
                friendList, rewardAdList, bagDetails, ballDetails, userPlayingAttributes, freeRewardsData,
                unseenFriendRequestCount, unclaimedSpinRewards, potentialSpinRewards, isAdDisabled,
                lifetimeAdFreeStatus, careerModeLevel, careerModeRealLevelIndex)
};
