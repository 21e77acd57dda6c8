/*
 * Fills and turns the flat reward cards. ManageBagCards::SetCard picks a face by the card's type,
 * shows it and passes the card on to it; the face then reads the profile or the catalogue for its
 * texts, picture and progress bar. A tap on CardAnims starts the flash and the turn together, and
 * the end of the turn raises rotationComplete, on which AssetBagCard refreshes the balance in the
 * top panel.
 */
#include "economy/bag_cards/flat_bag_cards.h"

#include <algorithm>
#include <charconv>

#include "base/log.h"
#include "base/text.h"
#include "core/records/asset_keys/non_retina.h"
#include "core/records/ui_constants.h"
#include "core/session/data_manager.h"
#include "core/ui_utils.h"
#include "economy/bag_opening/bag_card.h"
#include "engine/assets/asset_index.h"
#include "engine/assets/localisation.h"
#include "engine/assets/picture.h"
#include "ui/home/top_bar/top_panel.h"
#include "ui/language/language_utils.h"

REGISTER_BEHAVIOUR(CardAnims);
REGISTER_BEHAVIOUR(AssetBagCard);
REGISTER_BEHAVIOUR(AttributeBagCard);
REGISTER_BEHAVIOUR(BallBagCard);
REGISTER_BEHAVIOUR(ManageBagCards);
REGISTER_BEHAVIOUR(BagOpenCards);
REGISTER_BEHAVIOUR(BagOpenManager);
REGISTER_BEHAVIOUR(ClickCallBack);

namespace UIData = DataManager::UIData;

namespace {

// Whatever the amount, coins and gems show the balance's own icons.
constexpr char kCoinPicture[] = "Sprites/Icons/coin";
constexpr char kGemPicture[] = "Sprites/Icons/gem";

// The share of the progress bar to fill, kept within 0 and 1: 3 of 4 cards gives 0.75, and 7 of 5
// gives 1. A requirement of zero or less counts as met, which also avoids the division.
float Fill(int count, int required) {
  return required > 0 ? std::clamp(static_cast<float>(count) / static_cast<float>(required), 0.0f, 1.0f)
                      : 1.0f;
}

}  // namespace

// ---- The turn

void CardAnims::OnCreate() { cardButton.OnClick().Add(this, &CardAnims::OnTapped); }

void CardAnims::OnTapped() {
  base::log::Debug("Clicked");
  if (opened) return;
  // Set before the routines start, so a second tap cannot start another turn. The field defaults
  // to true, so a card takes a tap only where its "opened" field is set to false.
  opened = true;
  StartRoutine(Bloom());
  StartRoutine(Turn());
  // This runs at the tap, while the card is still to turn; what must wait for the end of the turn
  // belongs on rotationComplete.
  if (callBackAction) callBackAction();
}

float CardAnims::BloomAt(float elapsed, float rate) {
  const float t = elapsed / rate;
  // Two straight lines that meet at the middle. With a rate of 1, elapsed 0.25 gives 0.55 - 0.2625
  // = 0.2875, 0.5 gives -0.5 + 0.525 = 0.025, and 0.75 gives 0.2875 again. The rate must not be
  // zero; Bloom ensures this, as its loop body runs only while elapsed is below the rate.
  return elapsed < rate / 2 ? 0.55f - 1.05f * t : -0.5f + 1.05f * t;
}

engine::Routine CardAnims::Bloom() {
  for (float elapsed = 0; elapsed < rate; elapsed += engine::DeltaTime()) {
    cardRender.Set("bloom", BloomAt(elapsed, rate));
    co_await engine::NextFrame();
  }
  // The last frame of the loop falls short of the full time, so the resting value is set exactly.
  cardRender.Set("bloom", 0.55f);
}

engine::Routine CardAnims::Turn() {
  const float start = cardRender.Rotation();
  const float target = start + 180;
  for (float elapsed = 0; elapsed < rate; elapsed += engine::DeltaTime()) {
    const float current = cardRender.Rotation();
    // Each frame covers a share of the way still left, not of the whole turn, so the card speeds
    // up and arrives early. At half time, a card at 40 with target 180 goes to 40 + 140 * 0.5 =
    // 110.
    cardRender.SetRotation(current + (target - current) * std::clamp(elapsed / rate, 0.0f, 1.0f));
    co_await engine::NextFrame();
  }
  // Ends on the exact angle, whatever the frame times were, before the listeners hear that the
  // turn is over.
  cardRender.SetRotation(target);
  rotationComplete.SafeInvoke();
}

// ---- Outfits, coins and gems

void AssetBagCard::OnStart() {
  if (cardAnims) cardAnims->rotationComplete.Add(this, &AssetBagCard::OnTurned);
}

void AssetBagCard::SetAssetBagCard(const CardDetailsContent& card, bool valueOn, bool premiumCurrencyCall) {
  cardDetailsContent = card;
  isCoinUpdate = !premiumCurrencyCall;
  int prefix = 0;
  // The first three characters of the id may hold the outfit category as a number: "012x" gives 12
  // and "abc" gives none. The length check keeps the parse inside the string. Parsing stops at the
  // first character that is no digit, so "7ab" gives 7.
  const bool hasPrefix =
      card.cardId.size() >= 3 &&
      std::from_chars(card.cardId.data(), card.cardId.data() + 3, prefix).ec == std::errc();
  // The number is not checked against the enum here; UpdateOutfits ignores values it has no case
  // for.
  oType = hasPrefix ? std::optional(static_cast<UIConstants::OutfitTypes>(prefix)) : std::nullopt;
  titleField.SetText(valueOn ? engine::LocaliseUpper(card.cardType) : card.value);
  std::string picture;
  if (card.cardType == UIConstants::BAG_CARD_COIN) {
    picture = kCoinPicture;
  } else if (card.cardType == UIConstants::BAG_CARD_CASH) {
    picture = kGemPicture;
  } else {
    // Pictures lie in a folder named by the id's first three characters, so "012x" is looked for
    // at "012/012x" under the outfits folder.
    picture = NonRetina::outfitsFolder + card.cardId.substr(0, 3) + "/" + card.cardId;
    // An item that has no picture of its own yet shows what kind of thing it is.
    if (!engine::FindAsset(engine::AssetKind::Picture, picture)) picture = "Sprites/Icons/shirt";
  }
  contentImage.SetPicture(picture);
  if (valueOn) valueField.SetText(engine::LocaliseNumberText(card.value));
}

void AssetBagCard::OnTurned() const {
  // An outfit does not change the balance, and the top panel may not exist on this screen. Past
  // this point a type other than coins is treated as gems.
  if (cardDetailsContent.cardType == UIConstants::BAG_CARD_ASSET || !TopPanel::instance) return;
  TopPanel::instance->UpdateCurrency(
      cardDetailsContent.cardType == UIConstants::BAG_CARD_COIN ? TopPanel::kCoins : TopPanel::kGems);
}

void AssetBagCard::UpdateOutfits() const {
  const std::string& id = cardDetailsContent.cardId;
  if (!oType) return;
  const int prefix = static_cast<int>(*oType);
  PlayerKitAttributes& kit = UIData::playerDetails.maleStriker;
  // Points at the matching category inside the profile, so the push_back below changes the
  // player's data directly.
  SelectedAndEnabledIds* category = nullptr;
  switch (*oType) {
    using enum UIConstants::OutfitTypes;
    case HAIR: category = &kit.hair; break;
    case MODEL: category = &kit.model; break;
    case BEARD: category = &kit.beard; break;
    case SHIRT: category = &kit.shirt; break;
    case PANT: category = &kit.pant; break;
    case SOCKS: category = &kit.socks; break;
    case SHOES: category = &kit.shoes; break;
    case GLOVES: category = &kit.gloves; break;
    case ACCESSORIES: category = &kit.accessories; break;
    case TATOOS: category = &kit.tattoes; break;
    case FLAGS: category = &kit.flags; break;
    default: return;
  }
  base::log::Debug("Outfits of category {} before: {}", prefix, category->enabledIds.size());
  // The item may already be owned, and its id must not be listed twice.
  if (std::ranges::find(category->enabledIds, id) == category->enabledIds.end())
    category->enabledIds.push_back(id);
  base::log::Debug("Outfits of category {} after: {}", prefix, category->enabledIds.size());
}

// ---- Attributes

void AttributeBagCard::SetAttributeCard(const CardDetailsContent& card) {
  const auto found = std::ranges::find(UIConstants::attributeIds, card.cardId);
  // An unknown id has to stop here, because its index would lie past the end of the tables read
  // below.
  if (found == UIConstants::attributeIds.end()) {
    base::log::Warning("Wrong attribute ID; ID given: {}", card.cardId);
    return;
  }
  const auto index = static_cast<std::size_t>(found - UIConstants::attributeIds.begin());
  // A copy of the record: later changes to the profile show only after the card is set again.
  currentUPAC = UiUtils::AttributeAt(index);
  skillText.SetText(LanguageUtils::GetLocaleString(UIConstants::attributesLocaliseKey[index]));
  skillLevel.SetText(std::to_string(currentUPAC.playerLevel));
  skillImage.SetPicture(NonRetina::attributeIcons[index]);
  fillImage.SetFillAmount(Fill(currentUPAC.cards, currentUPAC.cardsRequired));
  cardsUnlockedText.SetText(CardProgressText(currentUPAC.cards, currentUPAC.cardsRequired));
}

// ---- Balls

void BallBagCard::SetBallCard(const CardDetailsContent& card) {
  cdContent = card;
  const BallDetailsContent* const mine = UiUtils::OwnBall(card.cardId);
  ballInPlayerDetails = mine ? std::optional(*mine) : std::nullopt;
  // The player's copy comes first because it carries his own stats and card count. A ball he does
  // not have shows the catalogue's figures instead.
  if (ballInPlayerDetails) {
    currentBall = *ballInPlayerDetails;
  } else if (const BallDetailsContent* const known = UiUtils::CatalogueBall(card.cardId)) {
    base::log::Debug("didn't find ball {} among the player's", card.cardId);
    currentBall = *known;
  } else {
    base::log::Warning("Wrong Ball ID; recieved ID was: {}", card.cardId);
    return;
  }
  ballTitle.SetText(LanguageUtils::GetBallName(currentBall.id, currentBall.name));
  const engine::Picture ball = engine::Picture::Load(NonRetina::ballsFolder + currentBall.id);
  ballImage.SetPicture(ball);
  // Without a picture for this ball the image is hidden, and shown again once a later card has
  // one.
  ballImage.SetActive(static_cast<bool>(ball));
  Power.SetText(std::to_string(currentBall.stats.power));
  Accuracy.SetText(std::to_string(currentBall.stats.accuracy));
  Curve.SetText(std::to_string(currentBall.stats.curve));
  cardsUnlockedText.SetText(CardProgressText(currentBall.attributeCardsCount, currentBall.cardsRequired));
  fillImage.SetFillAmount(Fill(currentBall.attributeCardsCount, currentBall.cardsRequired));
}

// ---- The three faces

void ManageBagCards::SetCard(const CardDetailsContent& card) const {
  // Activates one face and deactivates the other two in a single pass. This relies on the three
  // faces being on separate objects.
  const auto showOnly = [&](const engine::Object& face) {
    for (const engine::Object& each :
         {abCardSetter->GetObject(), assetBagCardSetter->GetObject(), bbCardSetter->GetObject()}) {
      each.SetActive(each == face);
    }
  };
  if (card.cardType == UIConstants::BAG_CARD_PLAYER_ATTRIBUTE) {
    showOnly(abCardSetter->GetObject());
    abCardSetter->SetAttributeCard(card);
  } else if (card.cardType == UIConstants::BAG_CARD_BALL_ATTRIBUTE) {
    showOnly(bbCardSetter->GetObject());
    bbCardSetter->SetBallCard(card);
  } else if (card.cardType == UIConstants::BAG_CARD_ASSET) {
    showOnly(assetBagCardSetter->GetObject());
    assetBagCardSetter->SetAssetBagCard(card, false, false);
  } else if (card.cardType == UIConstants::BAG_CARD_CASH || card.cardType == UIConstants::BAG_CARD_COIN) {
    showOnly(assetBagCardSetter->GetObject());
    // Coins and gems share the outfit face, with the amount shown; the last argument is true for
    // gems alone.
    assetBagCardSetter->SetAssetBagCard(card, true, card.cardType == UIConstants::BAG_CARD_CASH);
  } else {
    // An unknown type changes no face, so what was visible stays visible.
    base::log::Warning("parse error: card {} of type {}", card.cardId, card.cardType);
  }
}

// ---- The controllers

void BagOpenCards::OnCreate() {
  // Gathered at creation, so a card placed under this object later is not in the list.
  for (const auto& card : GetObject().GetAllInChildren<ManageBagCards>()) cards.push_back(card);
}

engine::Routine BagOpenCards::ExitAutomaticallyAfterOpen() {
  // The wait changes no state; whoever awaits it decides what follows.
  co_await engine::Seconds(kExitAfterOpenSeconds);
}

engine::Routine BagOpenManager::ExitAutomatically() { co_await engine::Seconds(kExitSeconds); }

engine::Routine BagOpenManager::DriftUp() { co_await engine::Seconds(kDriftSeconds); }
