#pragma once

#include "base/record.h"

// One kind of consumable that a player owns, as the server lists it.
struct ConsumableObject {
  int consumableType = 0;  // A CategoryType.
  int subType = 0;         // A CategorySubType: 0 striker, 1 keeper.
  int consumableId = 0;    // A ShotType number, 2 to 11.
  int consumableCount = 0;

  bool operator==(const ConsumableObject&) const = default;

  RECORD_FIELDS(consumableType, subType, consumableId, consumableCount)
};
