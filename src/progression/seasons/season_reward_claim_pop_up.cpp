/*
 * Shows a claimed card and adds it to the player's own record in the same step. SetPopUp picks the
 * ball or the attribute path by reward type; each looks up the record, raises its count and ends
 * in ShowCard. The card area is hidden in OnCreate and appears only through ShowCard, so a reward
 * that cannot be resolved leaves it hidden. Both buttons just close the popup, as the claim itself
 * is made elsewhere.
 */
#include "progression/seasons/season_reward_claim_pop_up.h"

#include <fmt/format.h>

#include "core/records/asset_keys/non_retina.h"
#include "core/records/bags.h"
#include "core/ui_utils.h"
#include "engine/canvas/rich_text.h"
#include "ui/language/language_utils.h"
#include "ui/popups/dependency_manager.h"
#include "ui/sound/sound.h"

REGISTER_BEHAVIOUR(SeasonRewardClaimPopUp);

namespace {

std::optional<CardDetailsContent> CardOf(const SeasonRewardObject& reward) {
  return base::Decode<CardDetailsContent>(reward.content, "a season card");
}

}  // namespace

void SeasonRewardClaimPopUp::OnCreate() {
  closeButton.OnClick().Add(this, &SeasonRewardClaimPopUp::CloseButtonFunction);
  actionButton.OnClick().Add(this, &SeasonRewardClaimPopUp::ActionButtonFunction);
  rewardParent.SetActive(false);
}

// Each call counts one more card when the record is found, so it must run once per claim.
void SeasonRewardClaimPopUp::SetPopUp(const SeasonRewardObject& reward) {
  switch (static_cast<SeasonRewardType>(reward.rewardType)) {
    case SeasonRewardType::ATTRIBUTE: return SetAttributeReward(reward);
    case SeasonRewardType::BALL: return SetBallReward(reward);
    default: return;
  }
}

void SeasonRewardClaimPopUp::SetBallReward(const SeasonRewardObject& reward) {
  const auto card = CardOf(reward);
  BallDetailsContent* ball = card && !card->cardId.empty() ? UiUtils::FindBall(card->cardId) : nullptr;
  itemValue.SetText("X1");
  actionText.SetText(LanguageUtils::GetLocaleString("Collect"));
  if (!ball) {
    // A ball that the server draws: its name comes with the reply.
    itemName.SetText(LanguageUtils::GetLocaleString("Ball_Card"));
    // The zeros make ShowCard hide the level and the progress, which are not known for this ball.
    return ShowCard(true, engine::Picture::Load("Sprites/Icons/ball"), 0, 0, 0);
  }
  // Escaped so that markup characters in a ball's name are shown as text.
  itemName.SetText(engine::EscapeRichText(LanguageUtils::GetBallName(ball->id, ball->name)));
  // Raised through the pointer before drawing, so the record and the popup agree: 4 cards of 10
  // become "5 / 10".
  ++ball->attributeCardsCount;
  ShowCard(true, engine::Picture::Load(std::string(NonRetina::ballsFolder) + ball->id), ball->level,
           ball->attributeCardsCount, ball->cardsRequired);
}

void SeasonRewardClaimPopUp::SetAttributeReward(const SeasonRewardObject& reward) {
  const auto card = CardOf(reward);
  if (!card) return;
  itemName.SetText(UiUtils::GetAttributeName(card->cardId));
  itemValue.SetText("X1");
  actionText.SetText(LanguageUtils::GetLocaleString("Collect"));
  UserPlayingAttributesContent* attribute = UiUtils::MatchAttributeID(card->cardId);
  // Without a record the name and button text are set, but the card area stays hidden.
  if (!attribute) return;
  ++attribute->cards;
  ShowCard(false, UiUtils::GetAttributeSprite(card->cardId), attribute->playerLevel, attribute->cards,
           attribute->cardsRequired);
}

// A level or a requirement of 0 means there is none to show, and its widgets are hidden.
void SeasonRewardClaimPopUp::ShowCard(bool isBall, const engine::Picture& icon, int level, int cards,
                                      int required) {
  rewardParent.SetActive(true);
  rewardParent.Set("ball", isBall);
  cardIconImage.SetPicture(icon);
  cardLevel.SetActive(level > 0);
  cardLevel.SetText(LanguageUtils::GetSmartString("Season_Card_Level", {{"level", std::to_string(level)}}));
  cardProgress.SetActive(required > 0);
  cardProgressText.SetActive(required > 0);
  // The cast keeps the fraction: 5 of 10 fills 0.5, where whole-number division would give 0. The
  // test on required avoids dividing by zero.
  cardProgress.SetFillAmount(required > 0 ? static_cast<float>(cards) / required : 0);
  cardProgressText.SetText(fmt::format("{} / {}", cards, required));
}

void SeasonRewardClaimPopUp::CloseButtonFunction() {
  UI::DependencyManager::instance->ClosePopup(GetObject());
  Sound::Play(AudioConstants::BACK);
}

void SeasonRewardClaimPopUp::ActionButtonFunction() {
  UI::DependencyManager::instance->ClosePopup(GetObject());
  Sound::Play(AudioConstants::NAVIGATION);
}
