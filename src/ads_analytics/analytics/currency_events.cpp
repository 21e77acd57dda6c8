/*
 * Sends one coin movement together with the coin and gem balances, under the same event name and
 * keys that the bag events use.
 */
#include "ads_analytics/analytics/currency_events.h"

#include "ads_analytics/analytics/firebase_helper.h"
#include "ads_analytics/analytics/params_constant.h"
#include "core/session/ui_data.h"

void FirebaseUtils::CoinChangeEvent(CoinFlow flow, std::string_view source, std::int64_t amount) {
  // Names are bound by position and must follow the table's order. The flow text carries the
  // direction; the amount is sent just as given.
  const auto& [currencyKey, typeKey, sourceKey, amountKey, coinsKey, gemsKey] =
      ParamsConstant::COIN_GEM_CHANGE_PARAMS;
  FirebaseHelper::CreateEvent("coin_gem_change_event")
      .AddParam(currencyKey, "coins")
      .AddParam(typeKey, flow == CoinFlow::Credit ? "credit" : "debit")
      .AddParam(sourceKey, source)
      .AddParam(amountKey, amount)
      .AddParam(coinsKey, DataManager::UIData::playerDetails.currentCoins)
      .AddParam(gemsKey, DataManager::UIData::playerDetails.cash)
      .Log();
}
