#pragma once

#include <optional>
#include <string>

#include "core/records/progression_rewards.h"
#include "economy/rewards/reward_popup.h"
#include "engine/object.h"

namespace ZureVodor::SpinWheel {
class CanvasManager;
}

// The claim of a prize of the wheel: the one it has just stopped on, or one won earlier and never claimed.
class SpinWheelRewardClaim {
 public:
  enum class RewardState { PreviousUnclaimedReward, CurrentSpinReward };
  enum class FirebaseRewardType { bag, coin, gem, virtualItem };

  // The reward popup for the prize, or nothing when there is no prize to show: a stored prize of a kind this
  // game does not know, a currency other than coins and gems, or a bag of no known type.
  static engine::Ref<RewardPopup> ShowPopup();

  static FirebaseRewardType FirebaseTypeOf(const SpinObject& prize);
};

// What the reward popup of a spin's prize does.
class SpinWheelPopupActions final : public IPopUpActionsParams {
 public:
  SpinWheelPopupActions(engine::Ref<ZureVodor::SpinWheel::CanvasManager> canvasManager,
                        SpinWheelRewardClaim::RewardState rewardState, std::string rewardText,
                        SpinWheelRewardClaim::FirebaseRewardType firebaseType);

  void OnRewardedWatched(bool status) override;
  void ClaimButtonFunction() override;
  void BackToHome() override;

 private:
  engine::Ref<ZureVodor::SpinWheel::CanvasManager> canvasManager;
  SpinWheelRewardClaim::RewardState rewardState;
  std::string rewardText;
  SpinWheelRewardClaim::FirebaseRewardType firebaseType;
};
