#include "economy/shop/not_enough_money_pop_up.h"

#include "core/records/asset_keys/prefabs.h"
#include "core/services/atlas_manager.h"
#include "economy/shop/shop_card.h"
#include "ui/language/language_utils.h"
#include "ui/popups/dependency_manager.h"
#include "ui/sound/sound.h"

REGISTER_BEHAVIOUR(NotEnoughMoneyPopUp);

void NotEnoughMoneyPopUp::OnCreate() {
  closeButton.OnClick().Add(this, &NotEnoughMoneyPopUp::CloseButtonFunction);
  SetLoadingState(true);
}

void NotEnoughMoneyPopUp::SetLoadingState(bool loadingNow) {
  isLoading = loadingNow;
  loading.SetActive(isLoading);
  for (const engine::Object& part :
       {shopCards, engine::Object(bgImage), engine::Object(infoText), glowImage}) {
    part.SetActive(!isLoading);
  }
  if (isLoading) hintText.SetActive(false);
}

void NotEnoughMoneyPopUp::SetPopUp(const std::vector<ShopItem>& shopObjects, ShopItem::Type shortOf) {
  SetLoadingState(false);
  shopCards.DestroyChildren();
  if (shortOf == ShopItem::kCoins) return SetNoCoins(shopObjects);
  bgImage.SetPicture(AtlasManager::GetHomeSprite("no_gem_bg"));
  infoText.SetText(LanguageUtils::GetLocaleString("Not_enough_gems"));
  hintText.SetText(LanguageUtils::GetLocaleString("Not_enough_gems_hint"));
  hintText.SetActive(true);
}

void NotEnoughMoneyPopUp::SetNoCoins(const std::vector<ShopItem>& shopObjects) {
  bgImage.SetPicture(AtlasManager::GetHomeSprite("no_coin_bg"));
  infoText.SetText(LanguageUtils::GetLocaleString("Not_enough_coins"));
  int cards = 0;
  for (const ShopItem& deal : shopObjects) {
    if (deal.itemType != ShopItem::kCoins) continue;
    engine::Instantiate<ShopCard>(Prefabs::currencyShopCard, shopCards)->SetShopCard(deal, true);
    ++cards;
  }
  hintText.SetText(LanguageUtils::GetLocaleString("Not_enough_coins_hint"));
  hintText.SetActive(cards == 0);
}

void NotEnoughMoneyPopUp::CloseButtonFunction() {
  Sound::Play(AudioConstants::BACK);
  if (const auto popups = UI::DependencyManager::instance) popups->ClosePopup(GetObject());
}
