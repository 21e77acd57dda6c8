#pragma once

#include <vector>

#include "base/record.h"

// One offer of the shop.
struct ShopItem {
  enum Type { kSpecialShot, kBooster, kSpecialEffect, kCoins, kGems };

  Type itemType = kSpecialShot;
  base::Json fields;  // As the server sent them; which there are depends on the type.
};

using ShopSection = std::vector<ShopItem>;
