#include "ads_analytics/ads/ad_manager.h"
#include "ads_analytics/analytics/customise_events.h"
#include "core/records/asset_keys/non_retina.h"
#include "core/session/data_manager.h"
#include "economy/customise/styles.h"
#include "economy/shop/shop_transaction_handler.h"
#include "engine/assets/localisation.h"
#include "engine/assets/picture.h"
#include "engine/time.h"
#include "ui/sound/audio_constants.h"
#include "ui/sound/sound.h"

REGISTER_BEHAVIOUR(OutfitContentGenerator);
REGISTER_BEHAVIOUR(OutfitItem);
REGISTER_BEHAVIOUR(ItemScrollHandler);

namespace {

namespace UIData = DataManager::UIData;

bool Holds(const std::vector<std::string>& ids, std::string_view id) {
  return std::ranges::find(ids, id) != ids.end();
}

}  // namespace

void OutfitContentGenerator::GenerateOutfitContent(int category, UpdateSelectedOutfit handler,
                                                   const std::string& equippedUID) {
  updateSelectedOutfitAction = std::move(handler);
  previousID = equippedUID;
  type = category;
  StopAllRoutines();
  shown = false;
  itemParent.DestroyChildren();
  tiles.clear();

  const Styles::Category& kind = Styles::kCategories[category];
  const UserDetails& player = UIData::playerDetails;
  stringContent = (player.maleStriker.*kind.slot).enabledIds;
  if (category == Styles::kAvatars)
    std::ranges::copy(player.femaleStriker.model.enabledIds, std::back_inserter(stringContent));
  sortedCostumeStringIds = stringContent;
  if (kind.catalogue) {
    for (const KitListDetail& item : (UIData::customisationTable.kits.*kind.catalogue).listDetails) {
      if (!Holds(sortedCostumeStringIds, item.id)) sortedCostumeStringIds.push_back(item.id);
    }
  }
  // A category of which nothing is owned shows nothing.
  if (stringContent.empty()) sortedCostumeStringIds.clear();
  const std::string folder = fmt::format("{}{}/", NonRetina::outfitsFolder, kind.code);

  std::vector<engine::Widget> cards;
  for (const std::string& id : sortedCostumeStringIds) {
    const auto tile = engine::Instantiate<OutfitItem>(tilePrefab, itemParent);
    tile->GetObject().SetName("item_" + id);
    tile->SetItem(id, folder + id, Holds(stringContent, id),
                  [this](const std::string& chosen, bool unlocked) { UpdateFocus(chosen, unlocked); });
    tiles.push_back(tile);
    cards.push_back(tile->GetObject().As<engine::Widget>());
  }
  scrollHandler->SetCards(std::move(cards));
  StartRoutine(SetFocus(equippedUID));
}

void OutfitContentGenerator::UpdateFocus(const std::string& equippedUID, bool unlocked) {
  const bool newlyUnlocked = unlocked && !Holds(stringContent, equippedUID);
  if (newlyUnlocked) stringContent.push_back(equippedUID);
  if (updateSelectedOutfitAction) updateSelectedOutfitAction(equippedUID, newlyUnlocked);
  StartRoutine(SetFocus(equippedUID));
}

// A frame later, when the profile and the change records hold the choice. Every tile shown before loses its
// focus, which marks the outfit changed: any choice after the row was built counts, even the item worn.
engine::Routine OutfitContentGenerator::SetFocus(std::string equippedUID) {
  co_await engine::NextFrame();
  for (const auto& tile : tiles) {
    if (tile) tile->SetFocus(false);
  }
  const auto found = std::ranges::find(sortedCostumeStringIds, equippedUID);
  if (found != sortedCostumeStringIds.end()) {
    const auto index = static_cast<std::size_t>(found - sortedCostumeStringIds.begin());
    if (index < tiles.size() && tiles[index]) tiles[index]->SetFocus(true);
    // A new row starts on the item worn; a choice glides to the middle.
    scrollHandler->SetFocus(static_cast<int>(index), std::exchange(shown, true));
  }
  if (previousID != equippedUID) {
    FirebaseUtilsUI::CustomiseEvents::StyleChangeEvent(true, type, equippedUID, previousID);
  }
  previousID = equippedUID;
}

void OutfitItem::OnCreate() { button.OnClick().Add(this, &OutfitItem::Tapped); }

void OutfitItem::SetItem(const std::string& itemId, const std::string& picture, bool owned, Chosen onChosen) {
  id = itemId;
  chosen = std::move(onChosen);
  // The ids come from the server: one that this build has no picture for shows none, rather than a blank
  // block.
  const engine::Picture shown = engine::Picture::Load(picture);
  content.SetPicture(shown);
  content.SetActive(static_cast<bool>(shown));
  const bool isModel = Styles::CategoryOf(id) == Styles::kAvatars;
  GetObject().Set("pivotY", (isModel ? modelPivot : outfitPivot).y);
  CheckFirstTimeUse();
  isOutfitEnabled = owned;
  // What the shop sells is bought there alone; the rest is unlocked by an ad.
  const ShopItem* offer = owned ? nullptr : ShopTransactionHandler::ItemOffer(id);
  rewardedAdLayer.SetActive(!owned && !offer);
  priceLayer.SetActive(offer != nullptr);
  if (offer) priceText.SetText(engine::LocaliseNumber(offer->price()) + " <sprite=1>");
}

void OutfitItem::CheckFirstTimeUse() {
  unusedItem.SetActive(Holds(UIData::playerDetails.unexploredAssetList, id));
}

void OutfitItem::Tapped() {
  if (isOutfitEnabled) return OnItemClick(false);
  if (const ShopItem* offer = ShopTransactionHandler::ItemOffer(id)) {
    Sound::Play(AudioConstants::NAVIGATION);
    return ShopTransactionHandler::ShowPurchasePopUp(*offer);
  }
  const auto& ads = AdManager::Instance();
  if (!ads) return;
  // The reward holds even when the tile has gone meanwhile: the item is owned, and worn if the page shows.
  ads->GetRewardedAd().ShowRewardedAd([tile = engine::Ref<OutfitItem>(this), item = id] {
    GrantUnlockedOutfit(item);
    if (tile) {
      tile->isOutfitEnabled = true;
      tile->rewardedAdLayer.SetActive(false);
      tile->OnItemClick(true);
    } else if (StylesManager::Instance) {
      StylesManager::Instance->WearUnlocked(item);
    }
  });
}

void OutfitItem::OnItemClick(bool unlocked) {
  Sound::Play(AudioConstants::BACK);
  SetFocus(true);
  if (chosen) chosen(id, unlocked);
}

void OutfitItem::SetFocus(bool focus) {
  if (generated && !focus) UIData::hasCostumeChanged = true;
  generated = true;
  ring.SetActive(focus);
  GetObject().Set("focused", focus);
  if (focus) {
    std::erase(UIData::playerDetails.unexploredAssetList, id);
    CheckFirstTimeUse();
  }
}

void ItemScrollHandler::SetCards(std::vector<engine::Widget> tiles) {
  cards = std::move(tiles);
  focusElement = 0;
  targetScroll = 0;
  currentCard = {};
}

float ItemScrollHandler::PlaceOf(int index) const {
  return cards.size() < 2 ? 0 : static_cast<float>(index) / static_cast<float>(cards.size() - 1);
}

void ItemScrollHandler::SetFocus(int index, bool glide) {
  focusElement = index;
  targetScroll = PlaceOf(index);
  if (!glide) scroll.SetProgress({targetScroll, 0});
  FocusThirdCosmetic(true);
}

void ItemScrollHandler::FocusThirdCosmetic(bool keepIndex) {
  if (cards.empty()) return;
  const auto last = static_cast<float>(cards.size() - 1);
  if (!keepIndex) {
    focusElement = static_cast<int>(std::clamp(std::nearbyint(scroll.Progress().x * last), 0.0f, last));
  }
  currentCard = cards[static_cast<std::size_t>(focusElement)];
}

// The row follows the finger; once let go it closes on the tile nearest the middle, more slowly as it gets
// there. The tiles grow as they near the middle, so the one that arrives stands out at full size.
void ItemScrollHandler::LerpToNearest() {
  if (cards.empty()) return;
  if (scroll.IsDragging()) {
    dragged = true;
    FocusThirdCosmetic(false);
    targetScroll = PlaceOf(focusElement);
    return Magnify(scroll.Progress().x);
  }
  if (std::exchange(dragged, false)) {
    scroll.StopFlick();
    FocusThirdCosmetic(false);
    targetScroll = PlaceOf(focusElement);
  }
  float value = scroll.Progress().x;
  if (std::abs(value - targetScroll) > 0.01f) {
    value += (targetScroll - value) * std::clamp(engine::DeltaTime() * snapRate, 0.0f, 1.0f);
  } else {
    value = targetScroll;
  }
  if (value != scroll.Progress().x) scroll.SetProgress({value, 0});
  Magnify(value);
}

void ItemScrollHandler::Magnify(float place) const {
  const float middle = place * static_cast<float>(cards.size() - 1);
  for (std::size_t index = 0; index < cards.size(); ++index) {
    const float away = std::abs(static_cast<float>(index) - middle);
    const float scale = 1 + (magnification - 1) * std::max(0.0f, 1 - away);
    if (cards[index] && std::abs(cards[index].Scale().x - scale) > 1e-4f) cards[index].SetScale(scale);
  }
}
