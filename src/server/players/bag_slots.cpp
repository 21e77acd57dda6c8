/*
 * Treats the bag list as fixed slots, where an empty bagId marks a free one, so each search here
 * looks at the id first. FillSlots has to run on a loaded record before the others, or
 * FirstEmptySlot may find nothing in a list that is too short.
 */
#include "server/players/bag_slots.h"

#include <algorithm>

#include "core/records/ui_constants.h"

namespace server {

void FillSlots(BagDetails& slots) {
  // A list that grew past four before slots were kept keeps its bags: none is ever thrown away.
  if (std::ssize(slots.bags) < UIConstants::TOTAL_BAG_SLOT) slots.bags.resize(UIConstants::TOTAL_BAG_SLOT);
  slots.bagsCount = static_cast<int>(
      std::ranges::count_if(slots.bags, [](const BagDetailsContent& bag) { return !bag.bagId.empty(); }));
}

BagDetailsContent* FindBag(BagDetails& slots, std::string_view bagId) {
  if (bagId.empty()) return nullptr;
  const auto bag = std::ranges::find(slots.bags, bagId, &BagDetailsContent::bagId);
  return bag == slots.bags.end() ? nullptr : &*bag;
}

// Points into slots.bags, so it holds only until that list is resized; null when each slot has a
// bag.
BagDetailsContent* FirstEmptySlot(BagDetails& slots) {
  const auto slot =
      std::ranges::find_if(slots.bags, [](const BagDetailsContent& bag) { return bag.bagId.empty(); });
  return slot == slots.bags.end() ? nullptr : &*slot;
}

bool AnyUnlocking(const BagDetails& slots) {
  return std::ranges::any_of(slots.bags, [](const BagDetailsContent& bag) {
    return !bag.bagId.empty() && bag.locked_status == BagDetailsContent::kUnlocking;
  });
}

}  // namespace server
