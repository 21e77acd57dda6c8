/*
 * Holds the cards, the source and the type of the bag to open next. Both setters that take a type
 * pass it through the same check, so they store only 0 to 2.
 */
#include "core/session/open_bag_data.h"

#include "base/log.h"

int OpenBagData::Checked(int bagType) {
  if (bagType >= 0 && bagType <= 2) return bagType;
  base::log::Warning("Bag type {} is none of the three; opening a basic bag", bagType);
  return 0;
}

void OpenBagData::SetBagType(int bagType) {
  base::log::Debug("Setting the bag type {}", bagType);
  BagType = Checked(bagType);
}

void OpenBagData::SetBagCards(std::vector<CardDetailsContent> newCards) {
  // An empty list is logged but still replaces the earlier cards.
  if (newCards.empty()) base::log::Error("The new bag holds no card");
  cards = std::move(newCards);
}

// Replaces all three members together, so nothing of an earlier bag remains.
void OpenBagData::SetOpenBagData(std::vector<CardDetailsContent> newCards, BagSource source, int bagType) {
  cards = std::move(newCards);
  Source = source;
  BagType = Checked(bagType);
}

void OpenBagData::ClearOpenBagDetails() {
  cards.clear();
  BagType = 0;
  Source = BagSource::DEFAULT;
}

std::optional<int> OpenBagData::GetBagType(std::string_view bagType) {
  // The test is on the optional and not on the number in it, so index 0, the basic bag, counts as
  // found.
  if (const auto index = BagConstants::IndexOf(bagType)) return index;
  base::log::Error("Unknown bag type \"{}\"", bagType);
  return std::nullopt;
}
