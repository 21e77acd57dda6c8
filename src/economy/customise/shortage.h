#pragma once

#include <string_view>

#include "core/records/shop_item.h"
#include "economy/shop/shop_transaction_handler.h"

// Offers the deals that would cover an upgrade's price in coins. Nothing is charged.
inline void ShowCoinShortage(std::string_view location) {
  ShopTransactionHandler::OfferDeals(ShopItem::kCoins, location);
}
