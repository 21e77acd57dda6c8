#pragma once

#include "economy/rewards/reward_popup.h"
#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"

namespace ZureVodor::SpinWheel {

// The wheel screen's way out: back works before the spin and after the claim, never while the prize is open.
class CanvasManager : public engine::Behaviour {
 public:
  void BackButtonFunction();
  void DestroySpinWheelAndGoHome();
  void ShowClaimRewardPopUp();

  bool hasSpinStarted = false;
  bool isRewardClaimed = false;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void OnBackKey();

  engine::Ref<RewardPopup> claimPopup;
  bool leaving = false;

  engine::Button backButton = Field("backButton");
};

}  // namespace ZureVodor::SpinWheel
