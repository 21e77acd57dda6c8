/*
 * Takes an offer from the tap on its card to the changed balance, and turns to deals when gems are
 * short. HandleTransaction changes the player's record first, then refreshes the screens, then
 * sends the request and the analytics events. A shortage opens a single popup in its loading state
 * and asks the server for deals, which come back through SetNotEnoughMoneyPopUp. The flag
 * isNotEnoughMoneyTransaction in UIData links a shortage to the purchases tried after it, until
 * one succeeds.
 */
#include "economy/shop/shop_transaction_handler.h"

#include "ads_analytics/analytics/shop_events.h"
#include "core/cache/user_local_data_util.h"
#include "core/records/asset_keys/prefabs.h"
#include "core/records/ownership.h"
#include "core/records/protocol/network_constants.h"
#include "core/session/data_manager.h"
#include "economy/customise/cards.h"
#include "economy/customise/styles.h"
#include "economy/shop/not_enough_money_pop_up.h"
#include "economy/shop/purchase_pop_up.h"
#include "economy/shop/shop_card.h"
#include "economy/shop/shop_manager.h"
#include "net/requests/request_handler_manager.h"
#include "ui/home/top_bar/top_panel.h"
#include "ui/popups/dependency_manager.h"
#include "ui/popups/notification_manager.h"
#include "ui/sound/sound.h"

namespace ShopTransactionHandler {

namespace UIData = DataManager::UIData;
using namespace FirebaseUtilsUI;

namespace {

// A purchase in game currency, as the server is told of it.
constexpr int kPaidInGameCurrency = 1;
// The currency code that the special-shot event gives gems.
constexpr int kGemsCode = 2;

// Both references double as the test for an open popup: while one is set, no second popup of its
// kind is opened.
engine::Ref<NotEnoughMoneyPopUp> notEnoughMoneyPopUp;
engine::Ref<PurchasePopUp> purchasePopUp;

// Gives the player the outfit item or the ball that he has paid for, as the server will. A new item is marked
// on the Customise tab until he has looked at it.
void GrantItem(const ShopItem& shopObject) {
  UserDetails& player = UIData::playerDetails;
  const std::string id = shopObject.itemId();
  if (shopObject.itemType == ShopItem::kOutfit && Ownership::GrantOutfitItem(player, id)) {
    // The search keeps an id from being listed twice.
    if (std::ranges::find(player.unexploredAssetList, id) == player.unexploredAssetList.end())
      player.unexploredAssetList.push_back(id);
  } else if (shopObject.itemType == ShopItem::kBall) {
    const auto& balls = UIData::customisationTable.balls;
    const auto ball = std::ranges::find(balls, id, &BallDetailsContent::id);
    if (ball != balls.end()) Ownership::GrantBall(player, *ball);
  }
}

}  // namespace

// The pointer leads into the catalogue in UIData and is good only until that list changes, so use
// it at once or copy the offer.
const ShopItem* ItemOffer(std::string_view itemId) {
  for (const ShopItemList& section : UIData::shopObjectList) {
    for (const ShopItem& offer : section) {
      if (offer.IsItem() && offer.itemId() == itemId) return &offer;
    }
  }
  return nullptr;
}

void ShowPurchasePopUp(const ShopItem& shopObject) {
  const auto popups = UI::DependencyManager::instance;
  // A second tap on a card, before its popup shows, must not stack another.
  if (!popups || purchasePopUp) return;
  purchasePopUp = popups->OpenPopup<PurchasePopUp>(Prefabs::purchasePopUp, true);
  purchasePopUp->SetPopUp(shopObject);
}

void HandleTransaction(const ShopItem& shopObject) {
  // Noted before the checks, so it is set even when the purchase stops at one of them.
  UIData::currentPurchaseItem = shopObject;
  UserDetails& player = UIData::playerDetails;
  // Both balances are kept from before the change, because the currency event reports old and new
  // values side by side.
  const std::int64_t prevCoins = player.currentCoins;
  const int prevGems = player.cash;
  // An item is sold once: a second confirmation, from a stale card, takes nothing.
  if (IsOwned(shopObject)) return;
  // The exact price is enough: 50 gems buy an offer of 50 and leave 0. Ownership is tested
  // earlier, so an owned item never leads to the popup for missing gems.
  if (player.cash < shopObject.price()) return HandleNotEnoughGemsTransaction(shopObject);

  // With 120 gems, a pack of 1000 coins at 50 leaves 70 gems and adds 1000 coins.
  player.cash -= shopObject.price();
  // Consumables are counted by the server alone.
  if (shopObject.itemType == ShopItem::kCoins) player.currentCoins += shopObject.count();
  if (shopObject.IsItem()) {
    // The grant must come before the rebuild below, because the new cards ask IsOwned while they
    // are drawn.
    GrantItem(shopObject);
    // Its card now says that he owns it, and so does the Customise page that offered it, which wears it.
    if (ShopManager::Instance) ShopManager::Instance->SetShopState(ShopManager::ShopState::DataRecieved);
    if (shopObject.itemType == ShopItem::kBall) MyAttributesManager::UpgradeEvent.SafeInvoke();
    const auto& styles = StylesManager::Instance;
    if (shopObject.itemType == ShopItem::kOutfit && styles && styles->GetObject().IsActiveInHierarchy())
      styles->WearUnlocked(shopObject.itemId());
  }
  UserLocalDataUtil::UpdateCurrencyAndMatchesForUser();
  ShopEvents::StoreCurrencyChangedEvent(prevCoins, prevGems, player.currentCoins, player.cash, player.level);
  UpdateCurrency();
  if (shopObject.IsConsumable()) ShowItemNotification(shopObject);

  // SendRequest is given only the name of the request, so the kind of payment is put into UIData
  // before the call, as the item was above.
  UIData::transactionSuccess = kPaidInGameCurrency;
  RequestHandlerManager::SendRequest(NetworkConstants::TRANSACTION_HANDLER);
  if (shopObject.IsConsumable()) {
    ShopEvents::ShopSpecialShotEvent(shopObject.price(), kGemsCode, shopObject.itemName(),
                                     shopObject.count());
  }
  TransactionSuccessEvent(shopObject);
  // The purchase may have been one of the deals, and then the popup that offered them has done its
  // work.
  if (notEnoughMoneyPopUp) notEnoughMoneyPopUp->CloseButtonFunction();
}

void HandleNotEnoughGemsTransaction(const ShopItem& shopObject) {
  ShowNotEnoughMoneyPopUp();
  RequestHandlerManager::SendRequest(NetworkConstants::SECONDARY_DEALS_FOR_SHOP);
  // The flag is tested before it is set, so it speaks of an earlier shortage. The first failed
  // purchase sends only the click event; a second one, with no success between them, sends the
  // shortage event too.
  if (UIData::isNotEnoughMoneyTransaction) {
    ShopEvents::NotEnoughCurrencyEvent(UIData::notEnoughMoneyLocation, shopObject.itemType,
                                       shopObject.count(), false, false);
  }
  UIData::isNotEnoughMoneyTransaction = true;
  ShopEvents::StoreItemClickedEvent(shopObject.itemType, shopObject.count(), false, false);
}

void ShowNotEnoughMoneyPopUp() {
  // An open popup is used again, so repeated shortages don't stack popups.
  if (!notEnoughMoneyPopUp) {
    const auto popups = UI::DependencyManager::instance;
    if (!popups) return;
    notEnoughMoneyPopUp = popups->OpenPopup<NotEnoughMoneyPopUp>(Prefabs::notEnoughMoneyPopUp, true);
  }
  notEnoughMoneyPopUp->SetLoadingState(true);
}

void SetNotEnoughMoneyPopUp(const std::vector<ShopItem>& shopObjects, ShopItem::Type shortOf) {
  if (notEnoughMoneyPopUp) notEnoughMoneyPopUp->SetPopUp(shopObjects, shortOf);
}

bool IsNotEnoughMoneyPopUpOpen() { return static_cast<bool>(notEnoughMoneyPopUp); }

void OfferDeals(ShopItem::Type shortOf, std::string_view location) {
  // The currency is noted before the request for deals goes out. The flag and the location let a
  // later purchase be reported against the screen that ran short.
  UIData::currentCurrencyUsedType = shortOf;
  ShowNotEnoughMoneyPopUp();
  RequestHandlerManager::SendRequest(NetworkConstants::SECONDARY_DEALS_FOR_LESS_CURRENCY);
  UIData::isNotEnoughMoneyTransaction = true;
  UIData::notEnoughMoneyLocation = location;
}

void UpdateCurrency() {
  const auto bar = TopPanel::instance;
  // Without a top bar the coin sound is left out as well.
  if (!bar) return;
  Sound::Play(AudioConstants::COIN_SHORT);
  bar->UpdateCurrency(TopPanel::kCoins);
  bar->UpdateCurrency(TopPanel::kGems);
}

void ShowItemNotification(const ShopItem& shopObject) {
  if (const auto toasts = NotificationManager::Instance) {
    toasts->ShowItemNotification({ShopItemName(shopObject), ShopItemPicture(shopObject), shopObject.count()});
  }
}

void TransactionSuccessEvent(const ShopItem& shopObject) {
  ShopEvents::StoreItemClickedEvent(shopObject.itemType, shopObject.count(), false, true);
  // The flag is read before it is cleared, so the purchase that ends a shortage is still counted
  // as its result.
  if (UIData::isNotEnoughMoneyTransaction) {
    ShopEvents::NotEnoughCurrencyEvent(UIData::notEnoughMoneyLocation, shopObject.itemType,
                                       shopObject.count(), false, true);
  }
  UIData::isNotEnoughMoneyTransaction = false;
}

}  // namespace ShopTransactionHandler
