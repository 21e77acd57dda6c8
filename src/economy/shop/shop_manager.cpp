/*
 * Builds the shop tab from the catalogue in UIData. ShopManager shows the loading state until
 * there is a list, then makes one ShopSection for each list, and each section makes the cards for
 * its offers. Nothing is updated in place: a new catalogue or a purchased item leads to a full
 * rebuild through SetShopState.
 */
#include "economy/shop/shop_manager.h"

#include "core/records/asset_keys/prefabs.h"
#include "core/session/data_manager.h"
#include "economy/shop/shop_card.h"
#include "ui/language/language_utils.h"

REGISTER_BEHAVIOUR(ShopSection);
REGISTER_BEHAVIOUR(ShopManager);

namespace UIData = DataManager::UIData;

namespace {
constexpr char kSpecialShotShopCard[] = "Prefabs/ZureVodor/Shop/SpecialShotShopCard";
}

std::string ShopSection::GetHeading(ShopItem::Type type) {
  switch (type) {
    case ShopItem::kSpecialShot: return LanguageUtils::GetCamelLocaleString("Special_Shots");
    case ShopItem::kBooster: return LanguageUtils::GetCamelLocaleString("Boosters");
    case ShopItem::kSpecialEffect: return LanguageUtils::GetCamelLocaleString("Special_Effects");
    case ShopItem::kCoins: return LanguageUtils::GetCamelLocaleString("COINS");
    case ShopItem::kOutfit: return LanguageUtils::GetCamelLocaleString("Shop_Outfits");
    case ShopItem::kBall: return LanguageUtils::GetCamelLocaleString("BALLS");
    default: base::log::Debug("Invalid Item type"); return "";
  }
}

// The range test relies on the consumable kinds standing together in ShopItem::Type. A kind added
// between them would get this template too, and its card would throw unless StateFor knows it.
std::optional<engine::Template> ShopSection::GetShopCard(ShopItem::Type type) {
  if (type == ShopItem::kCoins) return engine::Template(Prefabs::currencyShopCard);
  // An outfit item or a ball shows its name and picture as a consumable does.
  if ((type >= ShopItem::kSpecialShot && type <= ShopItem::kSpecialEffect) || type == ShopItem::kOutfit ||
      type == ShopItem::kBall)
    return engine::Template(kSpecialShotShopCard);
  base::log::Debug("Invalid Item type");
  return std::nullopt;
}

void ShopSection::SetSection(const std::vector<ShopItem>& shopObjects) {
  bool headed = false;
  for (const ShopItem& offer : shopObjects) {
    const auto card = GetShopCard(offer.itemType);
    if (!card) continue;
    // The exchange yields false just once, so the first offer with a card sets the heading. If an
    // unknown kind comes first and a booster second, the section is headed Boosters.
    if (!std::exchange(headed, true)) headingText.SetText(GetHeading(offer.itemType));
    engine::Instantiate<ShopCard>(*card, shopItems)->SetShopCard(offer, false);
  }
  GetObject().SetActive(headed);
}

void ShopManager::OnCreate() {
  // A second manager removes itself and leaves the first one in charge.
  if (Instance) return GetObject().Destroy();
  Instance = this;
}

void ShopManager::OnStart() {
  SetShopState(UIData::shopObjectList.empty() ? ShopState::Loading : ShopState::DataRecieved);
}

void ShopManager::SetShopState(ShopState state) {
  // Setting the same state again is not skipped: the transaction code repeats DataRecieved to have
  // the cards redrawn after a purchase.
  shopState = state;
  UpdateState();
}

void ShopManager::UpdateState() {
  const bool loading = shopState == ShopState::Loading;
  scrollView.Set("loading", loading);
  if (!loading) BuildSections();
}

// A catalogue that comes while the tab is open replaces the one on show.
void ShopManager::BuildSections() {
  // Clearing the vector only drops the handles, so the objects are destroyed first.
  for (const engine::Object& section : sections) section.Destroy();
  sections.clear();
  for (const ShopItemList& list : UIData::shopObjectList) {
    const auto section = engine::Instantiate<ShopSection>(Prefabs::shopSection, content);
    section->SetSection(list);
    sections.push_back(section->GetObject());
  }
}
