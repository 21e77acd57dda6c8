/*
 * Turns the server's record of a bag into the values that a home slot shows. A type name or a cost
 * that cannot be read falls back to a default, so it does not stop the slot from being built.
 */
#include "core/session/bag_slot_data.h"

#include <charconv>

#include "base/log.h"

namespace HomeScreen {
namespace {

// Any name but the first two counts as pro, an empty one included.
int TypeIndex(const std::string& bagType) {
  if (bagType == BagConstants::BagType::BASIC) return 0;
  if (bagType == BagConstants::BagType::ADVANCE) return 1;
  return 2;
}

// The server sends the cost in digits. Anything else counts as free, and is said so in the log.
int ParseCost(const std::string& cost) {
  int value = 0;
  const auto [end, error] = std::from_chars(cost.data(), cost.data() + cost.size(), value);
  // Parsing stops at the first character that is no digit, so the end check is what rejects "12a",
  // which would otherwise pass as 12. A number too large for int sets the error, and "-5" parses
  // but fails the sign test.
  if (error != std::errc() || end != cost.data() + cost.size() || value < 0) {
    if (!cost.empty()) base::log::Warning("A bag's cost \"{}\" is not a number", cost);
    return 0;
  }
  return value;
}

}  // namespace

// A status other than 0 and 2 leaves both flags false, which IsUnlocking takes as unlocking.
BagSlotData::BagSlotData(const BagDetailsContent& bag)
    : uid(bag.bagId),
      tier(bag.tier_type),
      type(TypeIndex(bag.bagType)),
      cost(ParseCost(bag.cost)),
      status(bag.locked_status),
      uptoCoins(bag.maxCoinReward),
      isReady(bag.locked_status == static_cast<int>(BagStatuses::READY)),
      isLocked(bag.locked_status == static_cast<int>(BagStatuses::LOCKED)),
      timeLeft(bag.timeDuration),
      second5Bag(bag.lifetimeBagPosition == 1) {}

}  // namespace HomeScreen
