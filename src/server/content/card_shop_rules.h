#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/record.h"

namespace server {

// One card of the card shop, paid in coins: a pack of gems, or cards of one of the four attributes.
struct CardShopOffer {
  static constexpr char kGems[] = "gems";
  static constexpr char kAttribute[] = "attribute";

  std::string id;  // The card's uid, under which it is bought.
  std::string kind;
  int amount = 0;       // Gems, or attribute cards.
  int attribute = 0;    // 0 power, 1 accuracy, 2 curve, 3 goalkeeping.
  int coins = 0;        // The price.
  bool prompt = false;  // A tap shows it larger first.

  RECORD_FIELDS(id, kind, amount, attribute, coins, prompt)
};

struct CardShopCategory {
  std::string uid;  // Its texts are the client's, found by it.
  std::optional<CardShopOffer> promoted;
  std::vector<CardShopOffer> cards;

  RECORD_FIELDS(uid, promoted, cards)
};

// card_shop.json: the categories in the order in which the screen shows them.
struct CardShopRules {
  std::vector<CardShopCategory> categories;

  // The offer of that uid, or none.
  const CardShopOffer* Find(std::string_view id) const {
    for (const CardShopCategory& category : categories) {
      if (category.promoted && category.promoted->id == id) return &*category.promoted;
      for (const CardShopOffer& offer : category.cards) {
        if (offer.id == id) return &offer;
      }
    }
    return nullptr;
  }

  RECORD_FIELDS(categories)
};

}  // namespace server
