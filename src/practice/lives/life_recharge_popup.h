#pragma once

#include "engine/canvas/widgets.h"
#include "practice/popups/shine_effect.h"

// Offers a life for a rewarded ad, and shows how long the player would have to wait instead.
class LifeRechargePopup : public engine::Behaviour {
 public:
  // On the scene's popup stack. The ad that is watched to its end gives one life.
  static void OpenForOneLife();

  void ShowPopup(std::function<void()> onLifeRechargedAction);

 private:
  void UpdateTimeLeft(int);
  void OnRefillButtonClicked();
  void HidePopup();

  engine::Button refillNowButton = Field("refillNowButton");
  engine::Button closeButton = Field("closeButton");
  engine::Text refresherTimeLeftText = Field("refresherTimeLeftText");
  engine::Ref<ShineEffect> shineEffect = Field("shineEffect");
  std::function<void()> onLifeRecharged;
};
