/*
 * Sends purchase requests to the server and passes each verdict to the callback that waits for it.
 * A request registers its callback under an id in asyncActionManager, and the Process methods
 * later look it up by the same id. The balance tests here only hold back requests that the player
 * can't pay for; no balance is changed.
 */
#include "economy/transactions/transaction_handler.h"

#include "base/log.h"
#include "core/records/protocol/network_constants.h"
#include "core/session/data_manager.h"
#include "net/requests/request_handler_manager.h"
#include "ui/home/top_bar/top_panel.h"

REGISTER_BEHAVIOUR(TransactionHandler);

namespace UIData = DataManager::UIData;

namespace {
constexpr char kFreeCoins[] = "free_coins";
}

const engine::Ref<TransactionHandler>& TransactionHandler::Instance() {
  // Found when needed, because a new scene's handler starts while the old scene's is still there.
  static engine::Ref<TransactionHandler> instance;
  // The search runs again whenever the kept reference has gone empty, as after a scene change.
  if (!instance) instance = engine::Find<TransactionHandler>();
  return instance;
}

int TransactionHandler::GetItemType(std::string_view uid) {
  // An id that starts with 888 counts as a ball, one that starts with 105 as an attribute.
  return uid.starts_with("777") || uid.starts_with("888") || uid.starts_with("999") ? kBall : kAttribute;
}

bool TransactionHandler::Admits(std::string_view uid) const {
  if (asyncActionManager.CanGenerate(uid)) return true;
  base::log::Debug("Request not Allowed to be processed: still available in queue");
  return false;
}

// True means that the request went out and the callback waits for its verdict; on false the
// callback is dropped uncalled.
bool TransactionHandler::GetFreeCoins(Verdict callBack) {
  if (!Admits(kFreeCoins)) return false;
  base::log::Debug("Free Coins Generate Callback");
  asyncActionManager.GenerateCallBack(kFreeCoins, std::move(callBack));
  RequestHandlerManager::SendRequest(NetworkConstants::GET_FREE_COINS);
  return true;
}

void TransactionHandler::HandleTransactionItem(const std::string& uid, std::int64_t deductAmount,
                                               CardDefinition::PurchaseCurrency type, Verdict action) {
  if (type != CardDefinition::PurchaseCurrency::CoinTrade) return;
  if (UIData::playerDetails.currentCoins < deductAmount) return;
  UIData::customisationRequestItemType = GetItemType(uid);
  UIData::customisationRequestUID = uid;
  RequestHandlerManager::SendRequest(NetworkConstants::CUSTOMISATION_TRANSACTION);
  asyncActionManager.GenerateCallBack(uid, std::move(action));
}

void TransactionHandler::BuyItem(const CardDefinition& card, Verdict action) {
  const std::string& uid = card.GetAppropriateItemUID();
  if (!Admits(uid)) return;
  base::log::Debug("Buying Item");
  using enum CardDefinition::PurchaseCurrency;
  const UserDetails& player = UIData::playerDetails;
  // A double holds either balance, so gems and coins share one comparison with the price.
  double balance = 0;
  if (card.purchaseCurrency == CashTrade) {
    balance = player.cash;
  } else if (card.purchaseCurrency == CoinTrade) {
    balance = static_cast<double>(player.currentCoins);
  } else {
    return;
  }
  if (balance < card.price) return;
  base::log::Debug("can purchase");
  asyncActionManager.GenerateCallBack(uid, std::move(action));
  UIData::cardShopPurchase = uid;
  RequestHandlerManager::SendRequest(NetworkConstants::BUY_CARD_SHOP_ITEM);
}

void TransactionHandler::BagOpenRequest(const std::string& bagID, Verdict action) {
  // A bag already waiting is answered with false at once, whereas BuyItem returns without calling
  // its action.
  if (!Admits(bagID)) return action(false);
  asyncActionManager.GenerateCallBack(bagID, std::move(action));
  currentBagId = bagID;
}

void TransactionHandler::ProcessFreeCoins(bool result) {
  base::log::Debug("Transaction Handler Process Free Coins");
  asyncActionManager.TriggerCallBack(kFreeCoins, result);
}

void TransactionHandler::ProcessItemTransaction(std::string_view uid, bool result) {
  // The bar is refreshed before the callback runs, whether the verdict was yes or no.
  if (const auto bar = TopPanel::instance) {
    bar->UpdateCurrency(TopPanel::kCoins);
    bar->UpdateCurrency(TopPanel::kGems);
  }
  asyncActionManager.TriggerCallBack(uid, result);
}

void TransactionHandler::ProcessShopTransaction(std::string_view itemUID, bool result) {
  ProcessItemTransaction(itemUID, result);
  base::log::Debug("Process In Game Currency");
}
