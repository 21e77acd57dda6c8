#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/record.h"

// What a reward popup offers. The numbers travel to and from the server.
enum class PopUpRewardTypeEnum {
  COINS,
  GEMS,
  BASIC_BAG,
  ADVANCE_BAG,
  PRO_BAG,
  COSTUME_CARD,
  ATTRIBUTE_CARD,
  BALL_CARD,
  SPIN_WHEEL,
  NO_REWARD,
};

namespace BagConstants {

// The bag types as the server spells them.
namespace BagType {
inline constexpr char BASIC[] = "BASIC";
inline constexpr char ADVANCE[] = "ADVANCE";
inline constexpr char PRO[] = "PRO";
}  // namespace BagType

// The type of the bag that a reward grants; nothing when the reward is no bag.
std::optional<std::string_view> GetBagType(PopUpRewardTypeEnum rewardTypeEnum);

// 0, 1 or 2 for the three types, in rising worth.
std::optional<int> IndexOf(std::string_view bagType);

// The bag that a rewarded ad turns a prize bag into: the next one up, and a pro bag stays one.
std::string_view NextBagUp(std::string_view bagType);

}  // namespace BagConstants

// One card out of a bag or a reward.
struct CardDetailsContent {
  std::string value;     // The amount or level, in digits.
  std::string cardId;    // The item, ball or attribute that the card is for.
  std::string cardType;  // One of UIConstants::BAG_CARD_*.

  RECORD_FIELDS(value, cardId, cardType)
};

// One bag in a slot.
struct BagDetailsContent {
  static constexpr int kLocked = 0, kUnlocking = 1, kReady = 2;

  int tier_type = 0;  // The tier at which it was won.
  std::string bagId;
  std::string bagName;
  std::string bagType;
  std::string imageUri;
  std::string timeCreated;
  std::int64_t timeDuration = 0;  // When its timer ends, in Unix seconds.
  std::string ads;
  int locked_status = kLocked;
  std::string cost;  // In digits.
  int maxCoinReward = 0;
  int lifetimeBagPosition = 0;  // Among all the bags that the account ever had, from 1.

  RECORD_FIELDS(tier_type, bagId, bagName, bagType, imageUri, timeCreated, timeDuration, ads, locked_status,
                cost, maxCoinReward, lifetimeBagPosition)
};

// The server's bookkeeping of bag drops, which the client only carries.
struct BagLogicInfo {
  int bagEfforts = 0;
  int nbAdvance = 0;
  int nbPro = 0;
  std::string currentDate;

  RECORD_FIELDS(bagEfforts, nbAdvance, nbPro, currentDate)
};

// The player's bag slots.
struct BagDetails {
  int bagsCount = 0;
  std::vector<BagDetailsContent> bags;
  BagLogicInfo bagLogicInfo;
  std::vector<CardDetailsContent> cards;  // Of the bag that was opened last.

  RECORD_FIELDS(bagsCount, bags, bagLogicInfo, cards)
};
