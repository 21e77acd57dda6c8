#pragma once

#include <cstdint>
#include <string>

#include "core/records/bags.h"

namespace HomeScreen {

// The server's own numbers for a bag's state.
enum class BagStatuses { LOCKED = 0, UNLOCKING = 1, READY = 2 };

// What one slot of the row shows. Handed over by value: a slot never shares it.
struct BagSlotData {
  std::string uid;  // Empty for an empty slot.
  int tier = 0;
  int type = 0;  // 0 basic, 1 advance, 2 pro.
  int cost = 0;  // As the server stated it; "open_bag" carries it back.
  int status = 0;
  int uptoCoins = 0;
  bool isReady = false;
  bool isLocked = false;
  std::int64_t timeLeft = 0;  // When the unlock ends, in Unix seconds.
  bool canSkip = true;        // The prompt may offer the skip by ad.
  bool second5Bag = false;    // The account's first bag, which unlocks in seconds.

  explicit BagSlotData(std::string id = "") : uid(std::move(id)) {}
  explicit BagSlotData(const BagDetailsContent& bag);

  bool IsEmpty() const { return uid.empty(); }
  bool IsUnlocking() const { return !IsEmpty() && !isLocked && !isReady; }
};

}  // namespace HomeScreen
