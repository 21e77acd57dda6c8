#pragma once

#include "online_match/result/gauge/gauge_looks.h"
#include "online_match/result/gauge/pointer_rotator.h"

// The offer after a match. A winner stops a swinging pointer on a factor for his prize; a loser may get half
// the pot back. The gauge only names the bonus: the result screen shows the ad, and pays.
class GaugeMultiplier : public engine::Behaviour {
 public:
  // Shows the gauge.
  void Initialize(bool winstatus, int pot);
  // Also drops an offer that is about to be made.
  void HideGaugeMultiplier();
  void SetBaseReward(int reward);

  bool IsSpinning() const { return pointerRotator->IsSpinning(); }
  const std::optional<GaugeMultiplierConfigSO>& GetActiveConfig() const { return activeConfig; }

  // With the extra coins. It is raised again for a later tap, since the ad may have failed.
  engine::Event<int> bonusWanted;
  // With the factor on which the pointer stopped.
  engine::Event<float> OnMultiplierSelected;

  const engine::Button getMoreButton = Field("getMoreButton");
  const engine::Text getMoreText = Field("getMoreText");

 private:
  void OnLateUpdate() override;

  void ShowGaugeMultiplier();
  void ShowGetCoinsBackButton();
  void ShowFactorAt(float angle) const;
  float GetMultiplierAtPosition(float angle) const;

  void StopSpin();
  void HandleSpinStopped(float angle);
  engine::Routine OfferBonus();

  const engine::Widget MultiplierUI = Field("multiplierUI");
  const engine::Text rewardText = Field("rewardText");
  const engine::Ref<PointerRotator> pointerRotator = Field("pointerRotator");
  const engine::Ref<GaugeMultiplierVisual> visualManager = Field("visualManager");
  const GaugeMultiplierDatabase multiplierDatabase = Field("multiplierDatabase");

  std::optional<GaugeMultiplierConfigSO> activeConfig;
  int baseReward = 0;
  float multiplierValue = 1;
  engine::Task pendingOffer;
};
