#pragma once

#include <cstdint>
#include <string>

#include "core/records/protocol/network_constants.h"
#include "core/records/shop_item.h"
#include "core/session/data_manager.h"
#include "net/requests/request_handler_manager.h"
#include "ui/language/language_utils.h"
#include "ui/popups/dependency_manager.h"

// Says how many coins an upgrade lacks, and asks the server for the deals that would cover them. Nothing is
// charged.
inline void ShowCoinShortage(std::int64_t price, const std::string& location) {
  namespace UIData = DataManager::UIData;
  UIData::currentCurrencyUsedType = ShopItem::kCoins;
  const std::int64_t missing = price - UIData::playerDetails.currentCoins;
  if (const auto popups = UI::DependencyManager::instance) {
    popups->ShowToast(
        LanguageUtils::GetSmartString("Upgrade_Coins_Missing", {{"coins", std::to_string(missing)}}), 2);
  }
  RequestHandlerManager::SendRequest(NetworkConstants::SECONDARY_DEALS_FOR_LESS_CURRENCY);
  UIData::isNotEnoughMoneyTransaction = true;
  UIData::notEnoughMoneyLocation = location;
}
