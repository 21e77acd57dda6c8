#pragma once

#include <string>
#include <vector>

#include "base/record.h"

namespace server {

// One offer of the shop, as clients download it. Every offer is paid in gems.
struct ShopOffer {
  // The kinds that are sold here, as the client numbers them. Gems (4) are bought with money, not here.
  enum Kind { kSpecialShot, kBooster, kSpecialEffect, kCoins, kOutfit = 5, kBall };

  std::string itemId;  // An outfit item or a ball is sold under its own id.
  int itemType = kSpecialShot;
  std::string itemName;
  std::string imageId;
  int count = 0;  // Coins for a pack, units of a consumable, 1 for an outfit item or a ball.
  int price = 0;
  int consumableId = 0;  // The ShotType number of a consumable; none for coins.

  bool IsConsumable() const { return itemType <= kSpecialEffect; }
  // Something to own once: an outfit item or a ball.
  bool IsItem() const { return itemType == kOutfit || itemType == kBall; }

  RECORD_FIELDS(itemId, itemType, itemName, imageId, count, price, consumableId)
};

// shop.json: sections of offers, in the order in which the shop shows them.
using ShopSections = std::vector<std::vector<ShopOffer>>;

// The live offer of that id, or none.
const ShopOffer* FindOffer(const ShopSections& shop, std::string_view itemId);

}  // namespace server
