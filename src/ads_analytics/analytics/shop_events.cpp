/*
 * Reports clicks on offers, changes of balance, purchases the player cannot afford and purchases
 * of special shots. Each function passes its arguments on unchanged in one event and checks none
 * of them, so the callers decide when an event applies.
 */
#include "ads_analytics/analytics/shop_events.h"

#include "ads_analytics/analytics/firebase_helper.h"

namespace FirebaseUtilsUI::ShopEvents {

void StoreItemClickedEvent(int type, int value, bool isRealMoney, bool isTransactionSuccessfull) {
  FirebaseHelper::CreateEvent("store_item_clicked_event")
      .AddParam("type", type)
      .AddParam("value", value)
      .AddParam("real", isRealMoney)
      .AddParam("completed", isTransactionSuccessfull)
      .Log();
}

// The balances before come first, then those after, coins ahead of gems. Going from 500 coins and
// 20 gems to 1500 and 15 is passed as 500, 20, 1500, 15; the difference itself is not sent.
void StoreCurrencyChangedEvent(std::int64_t prevCoin, int prevGem, std::int64_t currentCoin, int currentGem,
                               int level) {
  FirebaseHelper::CreateEvent("store_coin_gem_change")
      .AddParam("prev_coin", prevCoin)
      .AddParam("prev_gem", prevGem)
      .AddParam("curr_coin", currentCoin)
      .AddParam("curr_gem", currentGem)
      .AddParam("level", level)
      .Log();
}

// The shortage is not tested here, so the caller must check it first.
void NotEnoughCurrencyEvent(std::string_view location, int type, int value, bool isRealMoney,
                            bool isTransactionSuccessfull) {
  FirebaseHelper::CreateEvent("no_enough_item_event")
      .AddParam("location", location)
      .AddParam("type", type)
      .AddParam("value", value)
      .AddParam("real", isRealMoney)
      .AddParam("completed", isTransactionSuccessfull)
      .Log();
}

// The key "item" carries the currency paid with; the shot itself is under "name".
void ShopSpecialShotEvent(int price, int currencyUsedToBuy, std::string_view name, int count) {
  FirebaseHelper::CreateEvent("shop_special_shot_event")
      .AddParam("price", price)
      .AddParam("item", currencyUsedToBuy)
      .AddParam("name", name)
      .AddParam("count", count)
      .Log();
}

}  // namespace FirebaseUtilsUI::ShopEvents
