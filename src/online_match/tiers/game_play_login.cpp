#include "online_match/tiers/game_play_login.h"

#include "base/log.h"
#include "core/records/asset_keys/prefabs.h"
#include "core/records/constants.h"
#include "core/records/protocol/network_constants.h"
#include "core/scenes/game_scene_manager.h"
#include "core/session/data_manager.h"
#include "net/connection/data_smartfox.h"
#include "net/requests/request_handler_manager.h"
#include "ui/home/home_dependency_manager.h"
#include "ui/language/language_utils.h"
#include "ui/popups/dependency_manager.h"
#include "ui/sound/sound.h"

namespace GamePlayLogin {

namespace UIData = DataManager::UIData;

namespace {

void OfferCoins(int tier) {
  const auto popups = UI::DependencyManager::instance;
  if (tier == 1) {
    popups->OpenPopup(Prefabs::NOT_ENOUGH_COINS, true);
    return base::log::Debug("Not Enough coins.");
  }
  UIData::currentCurrencyUsedType = ShopItem::kCoins;
  const std::int64_t missing = Constants::TIER_COST[tier] - UIData::playerDetails.currentCoins;
  popups->ShowToast(LanguageUtils::GetSmartString("Tier_Coins_Missing", {{"coins", std::to_string(missing)}}),
                    2);
  RequestHandlerManager::SendRequest(NetworkConstants::SECONDARY_DEALS_FOR_LESS_CURRENCY);
  UIData::isNotEnoughMoneyTransaction = true;
  UIData::notEnoughMoneyLocation = "Tier";
}

}  // namespace

void TierSelection(int tier) {
  // A second tap, while the menu is on its way out, must not change the stake.
  if (GameSceneManager::IsIn(GameSceneManager::Scenes::MATCH_MAKING)) return;
  Sound::Play(AudioConstants::NAVIGATION);
  if (UIData::playerDetails.currentCoins < Constants::TIER_COST.at(tier)) return OfferCoins(tier);
  SelectTier(tier);
  if (const auto home = ZureVodorDependencyManager::Instance) home->Remove();
  GameSceneManager::Instance()->LoadMatchMaking(false);
}

void SelectTier(int tier) {
  DataSmartfox::event_id = Constants::TIER_GROUP_IDS.at(tier);
  UIData::tierNumber = tier;
}

void PracticeMode() { GameSceneManager::Instance()->LoadPracticeMode(); }

}  // namespace GamePlayLogin
