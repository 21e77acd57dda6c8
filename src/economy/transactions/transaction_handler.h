#pragma once

#include <cstdint>

#include "core/records/shop_table.h"
#include "economy/transactions/async_action_manager.h"
#include "engine/behaviour.h"

// Sends the transactions that the server decides, and hands its verdicts back. No balance changes before the
// reply. What still waits is forgotten with the scene, and so with a lost connection.
class TransactionHandler : public engine::Behaviour {
 public:
  using Verdict = ASyncActionManager::Verdict;
  static constexpr int kBall = 0;
  static constexpr int kAttribute = 1;

  // Absent in a scene without transactions.
  static const engine::Ref<TransactionHandler>& Instance();
  static int GetItemType(std::string_view uid);

  // False, with no call back, while an earlier request for free coins is unanswered.
  [[nodiscard]] bool GetFreeCoins(Verdict callBack);
  // Upgrades a ball or an attribute. Does nothing unless the price is in coins and the player has them.
  void HandleTransactionItem(const std::string& uid, std::int64_t deductAmount,
                             CardDefinition::PurchaseCurrency type, Verdict action);
  // The card shop's purchase, if the balance covers it: the server decides, and the callback waits for its
  // verdict, while a second purchase of the item is refused.
  void BuyItem(const CardDefinition& card, Verdict action);
  // Only registers the callback: bags have requests of their own.
  void BagOpenRequest(const std::string& bagID, Verdict action);

  // For the reply handlers.
  void BagOpenResult(bool result) { asyncActionManager.TriggerCallBack(currentBagId, result); }
  void ProcessFreeCoins(bool result);
  void ProcessItemTransaction(std::string_view uid, bool result);
  void ProcessShopTransaction(std::string_view itemUID, bool result);

 private:
  bool Admits(std::string_view uid) const;

  ASyncActionManager asyncActionManager;
  std::string currentBagId;
};
