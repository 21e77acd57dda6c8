#pragma once

#include <string>
#include <variant>
#include <vector>

#include "base/record.h"
#include "core/records/consumables.h"

// The prizes of the spin wheel. Which of the three a prize is travels beside it: 0, 1 or 2.
enum class SpinRewardType { Currency, Bag, VirtualItem };

struct CurrencyReward {
  int amount = 0;
  int type = 0;   // 0 coins, 1 gems.
  int stack = 0;  // The picture's size: 0 small, 1 medium, 2 large.

  RECORD_FIELDS(amount, type, stack)
};

struct BagReward {
  std::string type;  // "BASIC", "ADVANCE" or "PRO".
  int tier = 0;

  RECORD_FIELDS(type, tier)
};

struct ItemReward {
  std::string name;
  std::string id;  // An outfit item.

  RECORD_FIELDS(name, id)
};

// One prize of the wheel.
using SpinObject = std::variant<CurrencyReward, BagReward, ItemReward>;

// The seven-day login calendar.
enum class DailyRewardType { COINS = 1, GEMS = 2, BAG = 3, CONSUMABLES = 4, ALL_COMBINED = 5 };

// What the server answers when asked for today's reward: the calendar, or why there is none today.
enum class DailyRewardSuccessCode { ACCEPTED = 0, ALREADY_CLAIMED = 1, DAILY_REWARD_COMPLETED = 2 };

struct DailyRewardContent {
  DailyRewardType rewardType = DailyRewardType::COINS;
  base::Json content;  // An amount, or a bag type for a bag.

  RECORD_FIELDS(rewardType, content)
};

struct DailyRewardObject {
  DailyRewardType rewardType = DailyRewardType::COINS;
  std::vector<DailyRewardContent> rewardValue;
  bool isRewardClaimed = false;

  RECORD_FIELDS(rewardType, rewardValue, isRewardClaimed)
};

struct DailyRewardListAndIndex {
  std::vector<DailyRewardObject> dailyRewardObjectList;  // Day 1 first.
  int index = 0;                                         // Today.

  RECORD_FIELDS(dailyRewardObjectList, index)
};

// One reward of a claimed day.
struct ClaimDailyRewardObject {
  DailyRewardType rewardType = DailyRewardType::COINS;
  // The amount for coins and gems, the cards of a bag, the consumables of special cards, all as JSON.
  std::string claimedReward;
  std::string userObject;  // The profile as JSON, for a bag.
  std::string bagType;

  RECORD_FIELDS(rewardType, claimedReward, userObject, bagType)
};

// The free reward that the player took by watching an ad.
struct FreeRewardObject {
  int rewardType = 0;  // A PopUpRewardTypeEnum.
  int rewardAmount = 0;
  std::string cardId;
  std::string attributeCardType;

  RECORD_FIELDS(rewardType, rewardAmount, cardId, attributeCardType)
};
