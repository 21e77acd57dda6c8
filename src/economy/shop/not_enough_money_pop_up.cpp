/*
 * Tells a player who is short of coins or gems so, and offers a way to get more: coin deals from
 * the shop, or the free gem reward. The popup starts in a loading state with its content hidden,
 * and stays there until its opener calls SetPopUp with the deals and the missing currency. Taking
 * the free gems closes this popup and passes control to the claim processor.
 */
#include "economy/shop/not_enough_money_pop_up.h"

#include "core/records/asset_keys/prefabs.h"
#include "core/services/atlas_manager.h"
#include "core/session/data_manager.h"
#include "economy/shop/shop_card.h"
#include "engine/assets/localisation.h"
#include "engine/time.h"
#include "progression/free_reward/daily_free_reward_manager.h"
#include "ui/language/language_utils.h"
#include "ui/popups/dependency_manager.h"
#include "ui/sound/sound.h"

REGISTER_BEHAVIOUR(NotEnoughMoneyPopUp);

void NotEnoughMoneyPopUp::OnCreate() {
  closeButton.OnClick().Add(this, &NotEnoughMoneyPopUp::CloseButtonFunction);
  freeGemsButton.OnClick().Add(this, &NotEnoughMoneyPopUp::TakeFreeGems);
  SetLoadingState(true);
}

void NotEnoughMoneyPopUp::SetLoadingState(bool loadingNow) {
  isLoading = loadingNow;
  loading.SetActive(isLoading);
  // Each part is turned into an engine::Object because a braced list in a range-for needs elements
  // of one type.
  for (const engine::Object& part :
       {shopCards, engine::Object(bgImage), engine::Object(infoText), glowImage}) {
    part.SetActive(!isLoading);
  }
  // These two are only hidden here, never shown: whether they belong on screen depends on the
  // currency and the offer, which SetPopUp works out after loading.
  if (isLoading) {
    hintText.SetActive(false);
    freeGemsButton.SetActive(false);
  }
}

void NotEnoughMoneyPopUp::SetPopUp(const std::vector<ShopItem>& shopObjects, ShopItem::Type shortOf) {
  SetLoadingState(false);
  // Clears the cards of an earlier call, which would otherwise pile up beside the new ones.
  shopCards.DestroyChildren();
  if (shortOf == ShopItem::kCoins) return SetNoCoins(shopObjects);
  bgImage.SetPicture(AtlasManager::GetHomeSprite("no_gem_bg"));
  infoText.SetText(LanguageUtils::GetLocaleString("Not_enough_gems"));
  // Gems are not sold for gems. The deal is the free reward of gems, offered only when the server would pay
  // it; otherwise the player learns when it comes and what else pays gems.
  const UserDetails& player = DataManager::UIData::playerDetails;
  const bool offered = DailyFreeRewardManager::WillBePaid(player.totalMatchPlayed, engine::Now());
  hintText.SetText(LanguageUtils::GetLocaleString(offered ? "Not_enough_gems_ad" : "Not_enough_gems_hint"));
  hintText.SetActive(true);
  freeGemsButton.SetActive(offered);
  if (offered) {
    freeGemsText.SetText(engine::Localise(
        "Shop_Free_Gems", {{"amount", engine::LocaliseNumber(FreeReward::GemsFor(player.level))}}));
  }
}

void NotEnoughMoneyPopUp::TakeFreeGems() {
  Sound::Play(AudioConstants::NAVIGATION);
  // After the close, the rest uses only static calls and global player data, so it does not depend
  // on this popup still existing.
  if (const auto popups = UI::DependencyManager::instance) popups->ClosePopup(GetObject());
  // The offer counts as one of the home screen's, so that none follows it at once.
  DailyFreeRewardManager::UpdateLastFreeRewardShownTime();
  FreeRewardClaimProcessor(PopUpRewardTypeEnum::GEMS, DataManager::UIData::playerDetails.level).Show();
}

void NotEnoughMoneyPopUp::SetNoCoins(const std::vector<ShopItem>& shopObjects) {
  bgImage.SetPicture(AtlasManager::GetHomeSprite("no_coin_bg"));
  infoText.SetText(LanguageUtils::GetLocaleString("Not_enough_coins"));
  int cards = 0;
  for (const ShopItem& deal : shopObjects) {
    // The list may hold deals of other kinds; those are skipped and not counted.
    if (deal.itemType != ShopItem::kCoins) continue;
    engine::Instantiate<ShopCard>(Prefabs::currencyShopCard, shopCards)->SetShopCard(deal, true);
    ++cards;
  }
  hintText.SetText(LanguageUtils::GetLocaleString("Not_enough_coins_hint"));
  // The hint stands in for missing deals: one coin card is enough to hide it, while an empty list,
  // or one with no coin deals, shows it.
  hintText.SetActive(cards == 0);
}

void NotEnoughMoneyPopUp::CloseButtonFunction() {
  Sound::Play(AudioConstants::BACK);
  if (const auto popups = UI::DependencyManager::instance) popups->ClosePopup(GetObject());
}
