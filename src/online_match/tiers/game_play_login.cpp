/*
 * Takes the player from a tier card to matchmaking or to practice. TierSelection checks the scene
 * and the coins before it records the tier, so a refused tap leaves the earlier choice in place.
 */
#include "online_match/tiers/game_play_login.h"

#include "base/log.h"
#include "core/records/asset_keys/prefabs.h"
#include "core/records/constants.h"
#include "core/scenes/game_scene_manager.h"
#include "core/session/data_manager.h"
#include "economy/shop/shop_transaction_handler.h"
#include "net/connection/data_smartfox.h"
#include "ui/home/home_dependency_manager.h"
#include "ui/popups/dependency_manager.h"
#include "ui/sound/sound.h"

namespace GamePlayLogin {

namespace UIData = DataManager::UIData;

namespace {

void OfferCoins(int tier) {
  const auto popups = UI::DependencyManager::instance;
  // Tier 1 gets a popup of its own; the other tiers lead to the shop's coin deals.
  if (tier == 1) {
    popups->OpenPopup(Prefabs::NOT_ENOUGH_COINS, true);
    return base::log::Debug("Not Enough coins.");
  }
  ShopTransactionHandler::OfferDeals(ShopItem::kCoins, "Tier");
}

}  // namespace

void TierSelection(int tier) {
  // A second tap, while the menu is on its way out, must not change the stake.
  if (GameSceneManager::IsIn(GameSceneManager::Scenes::MATCH_MAKING)) return;
  Sound::Play(AudioConstants::NAVIGATION);
  // Coins equal to the cost are enough. A tier outside the table makes at() throw.
  if (UIData::playerDetails.currentCoins < Constants::TIER_COST.at(tier)) return OfferCoins(tier);
  SelectTier(tier);
  if (const auto home = ZureVodorDependencyManager::Instance) home->Remove();
  GameSceneManager::Instance()->LoadMatchMaking(false);
}

void SelectTier(int tier) {
  // The checked lookup comes first, so a bad tier throws before either value has changed.
  DataSmartfox::event_id = Constants::TIER_GROUP_IDS.at(tier);
  UIData::tierNumber = tier;
}

void PracticeMode() { GameSceneManager::Instance()->LoadPracticeMode(); }

}  // namespace GamePlayLogin
