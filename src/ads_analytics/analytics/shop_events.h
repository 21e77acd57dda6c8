#pragma once

#include <cstdint>
#include <string_view>

// The analytics events of the shop. "type" is the kind of offer, "value" what it gives.
namespace FirebaseUtilsUI::ShopEvents {

void StoreItemClickedEvent(int type, int value, bool isRealMoney, bool isTransactionSuccessfull);
void StoreCurrencyChangedEvent(std::int64_t prevCoin, int prevGem, std::int64_t currentCoin, int currentGem,
                               int level);
// Only while the player is known to be short of something: DataManager::UIData::isNotEnoughMoneyTransaction.
void NotEnoughCurrencyEvent(std::string_view location, int type, int value, bool isRealMoney,
                            bool isTransactionSuccessfull);
void ShopSpecialShotEvent(int price, int currencyUsedToBuy, std::string_view name, int count);

}  // namespace FirebaseUtilsUI::ShopEvents
