/*
 * Reports bags being unlocked and opened, the cards in them and the balance changes they cause.
 * The unlock events share one builder and the balance events another, so that their keys stay
 * alike. Balances come from the session's player details at the time of the call, so a caller must
 * update those first.
 */
#include "ads_analytics/analytics/bag_events.h"

#include <array>

#include "ads_analytics/analytics/firebase_helper.h"
#include "ads_analytics/analytics/params_constant.h"
#include "core/session/ui_data.h"

namespace FirebaseUtilsUI::BagEvents {
namespace {

using namespace ParamsConstant;
namespace UIData = DataManager::UIData;

// Event texts, which differ from the server's names below: type 1 is "Advanced" here and ADVANCE
// there. Both tables are indexed by bag type and must keep its order.
constexpr std::array<std::string_view, 3> kTypeNames{"Basic", "Advanced", "Pro"};
constexpr std::array<std::string_view, 3> kServerTypes{
    BagConstants::BagType::BASIC, BagConstants::BagType::ADVANCE, BagConstants::BagType::PRO};
constexpr int kCardsReported = 5;

// Bound by position: reordering BAG_UNLOCKED_PARAMS would send values under the wrong keys without
// a compile error.
const auto& [kCurrentPage, kBagType, kTierType, kBagId, kBagFoundIn] = BAG_UNLOCKED_PARAMS;

FirebaseHelper BagEvent(std::string_view name, std::string_view page, int type, int tier,
                        std::string_view uid) {
  auto event = FirebaseHelper::CreateEvent(name);
  // Skipped here because AddParam would send an empty page as "-" instead of leaving the key out.
  if (!page.empty()) event.AddParam(kCurrentPage, page);
  event.AddParam(kBagType, EntryAt(kTypeNames, type)).AddParam(kTierType, tier).AddParam(kBagId, uid);
  return event;
}

// A change of balance that a bag brought about.
void BalanceEvent(std::string_view currency, std::string_view flow, std::string_view source,
                  std::int64_t amount) {
  const auto& [currencyKey, typeKey, sourceKey, amountKey, coinsKey, gemsKey] = COIN_GEM_CHANGE_PARAMS;
  FirebaseHelper::CreateEvent("coin_gem_change_event")
      .AddParam(currencyKey, currency)
      .AddParam(typeKey, flow)
      .AddParam(sourceKey, source)
      .AddParam(amountKey, amount)
      .AddParam(coinsKey, UIData::playerDetails.currentCoins)
      .AddParam(gemsKey, UIData::playerDetails.cash)
      .Log();
}

}  // namespace

void SetOpenBagID(std::string id) { OpenedBagID = std::move(id); }

// Source "Home" with type 2 gives "Home_PRO"; an unknown type leaves nothing after the underscore.
void SetOpenBagID(std::string_view source, int type) {
  OpenedBagID = fmt::format("{}_{}", source, GetBagType(type));
}

std::string_view GetBagType(int type) { return EntryAt(kServerTypes, type); }

void BagDetailsEvent(std::span<const CardDetailsContent> content, int triggeredBy) {
  auto event = FirebaseHelper::CreateEvent("bag_cards_detail");
  event.AddParam(kBagFoundIn, triggeredBy);
  // The event has the same five card keys whatever the bag held. With two cards, card_content_3 to
  // card_content_5 are sent as "-"; a sixth card is not reported.
  for (int index = 0; index < kCardsReported; ++index) {
    const std::string key = fmt::format("card_content_{}", index + 1);
    if (index < std::ssize(content)) {
      const CardDetailsContent& card = content[index];
      event.AddParam(key, fmt::format("{} {} {}", card.cardId, card.cardType, card.value));
    } else {
      event.AddParam(key, "");
    }
  }
  event.Log();
}

void BagUnlockStartedEvent(int bagTypeValue, int tier, std::string_view uid) {
  BagEvent("bag_unlock_started_event", {}, bagTypeValue, tier, uid).Log();
}

void BagUnlockedEvent(int bagTypeValue, int tier, std::string_view uid) {
  BagEvent("bag_unlocked_event", "Home", bagTypeValue, tier, uid).Log();
}

void GemDrainBagOpen(int amount) { BalanceEvent("gem", "debit", "EarlyBagOpen", amount); }

// Whatever is not COIN is reported as gems.
void CoinGemChange(CurrencyType countType, std::int64_t amount) {
  BalanceEvent(countType == CurrencyType::COIN ? "coins" : "gem", "credit", "BagOpen", amount);
}

}  // namespace FirebaseUtilsUI::BagEvents
