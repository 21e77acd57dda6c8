#pragma once

#include <chrono>
#include <string>
#include <utility>

#include "base/clock.h"
#include "core/records/bags.h"

// A bag as the server lists it for home's row: `status` is its locked state, and `endsIn` counts from the
// game's clock at the start of a test.
inline BagDetailsContent Bag(std::string id, std::string type, int status,
                             std::chrono::seconds endsIn = std::chrono::seconds(0),
                             int lifetimePosition = 5) {
  BagDetailsContent bag;
  bag.bagId = std::move(id);
  bag.bagType = std::move(type);
  bag.tier_type = 2;
  bag.locked_status = status;
  bag.cost = "0";
  bag.maxCoinReward = 400;
  bag.lifetimeBagPosition = lifetimePosition;
  bag.timeDuration = base::ToUnixSeconds(base::ManualClock::kDefaultStart + endsIn);
  return bag;
}
