#pragma once

#include <string>
#include <vector>

#include "base/record.h"

// One offer of the shop.
struct ShopItem {
  enum Type { kSpecialShot, kBooster, kSpecialEffect, kCoins, kGems, kOutfit, kBall };

  Type itemType = kSpecialShot;
  base::Json fields;  // As the server sent them; which there are depends on the type.

  // A field that is missing, or not of its type, reads as empty.
  int price() const { return Number("price"); }
  int count() const { return Number("count"); }  // Coins for a pack, units of a consumable.
  int quantityPurchased() const { return Number("quantityPurchased"); }
  std::string itemName() const { return Words("itemName"); }
  std::string imageId() const { return Words("imageId"); }
  std::string itemId() const { return Words("itemId"); }
  bool IsConsumable() const { return itemType <= kSpecialEffect; }
  // An outfit item or a ball, sold under its own id and owned once.
  bool IsItem() const { return itemType == kOutfit || itemType == kBall; }

 private:
  int Number(const char* key) const {
    const auto field = fields.find(key);
    return field != fields.end() && field->is_number_integer() ? field->get<int>() : 0;
  }
  std::string Words(const char* key) const {
    const auto field = fields.find(key);
    return field != fields.end() && field->is_string() ? field->get<std::string>() : std::string();
  }
};

using ShopItemList = std::vector<ShopItem>;
