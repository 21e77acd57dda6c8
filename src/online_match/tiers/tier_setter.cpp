/*
 * Fills one tier's card and keeps its affordable state current. SetTier writes what is fixed for
 * the tier, while OnUpdate compares the coins with the fee each frame, since they can change while
 * the card is up. The play button is made pressable by isOpen alone; the coins only set the
 * "affordable" property.
 */
#include "online_match/tiers/tier_setter.h"

#include "core/records/asset_keys/non_retina.h"
#include "core/records/constants.h"
#include "core/session/data_manager.h"
#include "engine/assets/localisation.h"
#include "ui/language/language_utils.h"

REGISTER_BEHAVIOUR(TierSetter);

using LanguageUtils::GetSmartString;

// The fee and the prize are looked up by tierLevel, which has to be in both tables, as `at` takes
// no default. In the initialisers the bare names mean the parameters, so the moves empty those and
// fill the members.
Tier::Tier(bool open, int unlocksAt, int tierLevel, std::string backgroundID, std::string emblemID)
    : isOpen(open),
      unlocksAt(unlocksAt),
      tierLevel(tierLevel),
      entryCost(Constants::TIER_COST.at(tierLevel)),
      reward(Constants::TIER_PRIZE.at(tierLevel)),
      backgroundID(std::move(backgroundID)),
      emblemID(std::move(emblemID)) {}

void TierSetter::SetTier(const Tier& tier, std::function<void(int)> action) {
  GetObject().Set("tier", tier.tierLevel);
  // The level is copied into the handler, so the caller's Tier need not outlive this call.
  playButton.OnClick().AddSingleEvent(
      this, [action = std::move(action), level = tier.tierLevel] { action(level); });
  emblemImage.SetPicture(NonRetina::emblems + tier.emblemID);
  // A photograph of the stadium, whose boards and banner are worded in the language on show.
  backgroundImage.SetPicture(engine::LocalisePicture(NonRetina::panelBGs + tier.backgroundID));

  playButton.SetInteractable(tier.isOpen);
  backgroundLockOverlay.SetActive(!tier.isOpen);
  unlocksAtText.SetText(GetSmartString("Tier_Unlocks_At", {{"level", std::to_string(tier.unlocksAt)}}));
  tierLevel.SetAlpha(tier.isOpen ? 1 : 0);

  tierLevel.SetText(GetSmartString("TIER", {{"tier", std::to_string(tier.tierLevel)}}));
  rewardText.SetText(engine::LocaliseNumber(tier.reward));
  entryFee.SetText(GetSmartString("Tier_Match_Fee", {{"fee", engine::LocaliseNumber(tier.entryCost)}}));
  entryCost = tier.entryCost;
  // An empty optional equals neither true nor false, so the property is written afresh for the new
  // tier even if the answer has not changed.
  shownAffordable.reset();
  ShowAffordability();
}

void TierSetter::OnUpdate() { ShowAffordability(); }

void TierSetter::ShowAffordability() {
  // Coins equal to the fee are enough: 500 covers a fee of 500.
  const bool affordable = DataManager::UIData::playerDetails.currentCoins >= entryCost;
  if (shownAffordable == affordable) return;
  shownAffordable = affordable;
  GetObject().Set("affordable", affordable);
}

void TierSetter::SetOnlinePlayersText(std::string text) {
  onlinePlayersText.SetText(GetSmartString("Tier_Players_Online", {{"count", std::move(text)}}));
}
