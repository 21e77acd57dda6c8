#pragma once

#include <string_view>
#include <vector>

#include "core/records/shop_item.h"

// Buying shop offers with gems, and the popup for a player who is short of coins or gems. A purchase changes
// the balances here first and then tells the server, which keeps its own account.
namespace ShopTransactionHandler {

// The shop's offer of an outfit item or a ball, or none. What the shop sells is bought only there: no ad
// and no free reward gives it.
const ShopItem* ItemOffer(std::string_view itemId);

// Opens the confirmation for an offer, unless one is already open.
void ShowPurchasePopUp(const ShopItem& shopObject);
void HandleTransaction(const ShopItem& shopObject);
void HandleNotEnoughGemsTransaction(const ShopItem& shopObject);

// Opens the popup, or takes the open one back to its spinner, while the caller asks for deals.
void ShowNotEnoughMoneyPopUp();
// The deals have come, for a shortage of coins (kCoins) or of gems (kGems). Only the open popup shows them.
void SetNotEnoughMoneyPopUp(const std::vector<ShopItem>& shopObjects, ShopItem::Type shortOf);
bool IsNotEnoughMoneyPopUpOpen();
// For the screens outside the shop that find coins or gems short: the popup, the request for deals and the
// note of where it happened.
void OfferDeals(ShopItem::Type shortOf, std::string_view location);

void UpdateCurrency();
void ShowItemNotification(const ShopItem& shopObject);
void TransactionSuccessEvent(const ShopItem& shopObject);

}  // namespace ShopTransactionHandler
