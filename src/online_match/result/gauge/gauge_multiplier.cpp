/*
 * Runs the offer that follows a match. For a winner, the pointer swings while the button shows the
 * factor beneath it; a press stops it, which fixes the factor, and the click then raises
 * bonusWanted after a short delay. A loser's click raises it at once with half the pot. Initialize
 * has to come first, since it sets the base reward and binds the button.
 */
#include "online_match/result/gauge/gauge_multiplier.h"

#include "engine/assets/localisation.h"
#include "online_match/result/game_end_constants.h"

REGISTER_BEHAVIOUR(GaugeMultiplier);

// Long enough to enjoy the multiplied prize.
constexpr float kOfferDelay = 1;

void GaugeMultiplier::Initialize(bool winstatus, int pot) {
  SetBaseReward(pot);
  GetObject().SetActive(true);
  MultiplierUI.SetActive(winstatus);
  // The button serves winners and losers alike, so its handlers from an earlier call are cleared
  // before new ones are bound.
  getMoreButton.OnClick().RemoveAll(this);
  getMoreButton.OnPress().RemoveAll(this);
  winstatus ? ShowGaugeMultiplier() : ShowGetCoinsBackButton();
}

void GaugeMultiplier::HideGaugeMultiplier() {
  pointerRotator->StopSpinning();
  GetObject().SetActive(false);
}

void GaugeMultiplier::SetBaseReward(int reward) {
  baseReward = reward;
  multiplierValue = 1;
}

void GaugeMultiplier::ShowGaugeMultiplier() {
  pointerRotator->OnSpinStopped.Add(this, &GaugeMultiplier::HandleSpinStopped);
  // The pointer stops as the finger comes down, on the factor that the button shows then; the tap, once the
  // finger is lifted, takes it.
  getMoreButton.OnPress().Add(this, [this] { pointerRotator->StopSpinning(); });
  getMoreButton.OnClick().Add(this, &GaugeMultiplier::StopSpin);
  rewardText.SetText(engine::LocaliseNumber(baseReward));

  activeConfig = multiplierDatabase.GetGaugeMultiplierConfig(MultiplierConfigEnum::Standard);
  // Without a layout the pointer stays at rest and the button shows a factor of 1.
  if (activeConfig) {
    visualManager->Init(*activeConfig, multiplierDatabase);
    pointerRotator->StartSpinning();
  }
  ShowFactorAt(pointerRotator->CurrentRotation());
}

void GaugeMultiplier::ShowGetCoinsBackButton() {
  // Whole coins, rounded down: a pot of 25 offers 12.
  const int bonus = baseReward / 2;
  getMoreButton.OnClick().Add(this, [this, bonus] { bonusWanted.SafeInvoke(bonus); });
  getMoreText.SetText(GameEndConstants::GetEarnCoinsBackString());
  rewardText.SetText(engine::LocaliseNumber(bonus));
}

void GaugeMultiplier::OnLateUpdate() {
  // Once the pointer rests, HandleSpinStopped has already shown the final factor.
  if (IsSpinning()) ShowFactorAt(pointerRotator->CurrentRotation());
}

void GaugeMultiplier::ShowFactorAt(float angle) const {
  getMoreText.SetText(LanguageUtils::GetSmartString(
      "Get_Count_X", {{"count", GaugeMultiplierVisual::Factor(GetMultiplierAtPosition(angle))}}));
  visualManager->Highlight(SectionAngles::SectionAt(angle));
}

// A factor of 1 stands for no gain, and is the answer without a layout, beyond the dial or for an
// unresolved factor.
float GaugeMultiplier::GetMultiplierAtPosition(float angle) const {
  const auto section = SectionAngles::SectionAt(angle);
  if (!activeConfig || !section) return 1;
  const auto value = multiplierDatabase.GetGaugeMultiplierByType(activeConfig->sectionMultipliers[*section]);
  return value ? value->multiplierValue : 1;
}

// After a normal press the pointer already rests and the first call does nothing. A tap during the
// delay starts no second offer; one after it does.
void GaugeMultiplier::StopSpin() {
  pointerRotator->StopSpinning();
  if (!pendingOffer.IsRunning()) pendingOffer = StartRoutine(OfferBonus());
}

// Reached through the pointer's event, before OfferBonus reads multiplierValue.
void GaugeMultiplier::HandleSpinStopped(float angle) {
  multiplierValue = GetMultiplierAtPosition(angle);
  OnMultiplierSelected.SafeInvoke(multiplierValue);
  ShowFactorAt(angle);
  rewardText.SetText(engine::LocaliseNumber(static_cast<int>(multiplierValue * baseReward)));
  rewardText.Get<TextAnimator>()->PlayFlashAnimation();
}

engine::Routine GaugeMultiplier::OfferBonus() {
  co_await engine::Seconds(kOfferDelay);
  // The pot itself is already the winner's, so only the surplus is offered: a pot of 100 at 2.5
  // shows 250 and asks for 150.
  bonusWanted.SafeInvoke(static_cast<int>((multiplierValue - 1) * baseReward));
}
