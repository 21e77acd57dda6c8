#pragma once

#include <string_view>

#include "core/records/bags.h"

namespace server {

// A player always has four bag slots; an empty one holds a bag without an id. These keep the list at four,
// and bagsCount at the number of bags in it.
void FillSlots(BagDetails& slots);

// Null when the player has no bag of that id. No id finds no bag, not an empty slot.
BagDetailsContent* FindBag(BagDetails& slots, std::string_view bagId);
BagDetailsContent* FirstEmptySlot(BagDetails& slots);
bool AnyUnlocking(const BagDetails& slots);

}  // namespace server
