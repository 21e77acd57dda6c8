#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/records/bags.h"

// The analytics events of bags. A bag type is 0 basic, 1 advance or 2 pro; any other is sent as "-".
namespace FirebaseUtilsUI::BagEvents {

enum class CurrencyType { COIN, GEM };

// The bag being opened, as the bag-open scene names it. No event reads it.
inline std::string OpenedBagID;

void SetOpenBagID(std::string id);
// `source` and the server's name of the type, joined by "_".
void SetOpenBagID(std::string_view source, int type);
// "BASIC", "ADVANCE" or "PRO"; empty for any other type.
std::string_view GetBagType(int type);

// The first five cards of an opened bag. `triggeredBy` is 0 for a bag from the home slots, 1 for a reward.
void BagDetailsEvent(std::span<const CardDetailsContent> content, int triggeredBy);
// The unlock button of a locked bag's prompt.
void BagUnlockStartedEvent(int bagTypeValue, int tier, std::string_view uid);
// A ready bag tapped to open.
void BagUnlockedEvent(int bagTypeValue, int tier, std::string_view uid);
// Gems spent to open a bag before its timer ran out. The balances are read after the spend.
void GemDrainBagOpen(int amount);
// What an opened bag added to a balance, read after the gain.
void CoinGemChange(CurrencyType countType, std::int64_t amount);

}  // namespace FirebaseUtilsUI::BagEvents
