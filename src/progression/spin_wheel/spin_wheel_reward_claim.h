#pragma once

#include <optional>
#include <string>

#include "core/records/progression_rewards.h"
#include "economy/rewards/reward_popup.h"
#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"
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

// The sound of the prize's card as it comes out of the wheel, which also brings the music back from under
// the spin.
class RewardCardSound {
 public:
  // Plays the open wheel's prize.
  static void PlayRewardAudio();
  // None for an item whose id does not begin with its kind's number.
  static std::optional<std::string_view> SoundFor(const SpinObject& prize);
};

// A panel that claims a prize in one tap, without the reward popup: the wheel's prize while a wheel is open,
// else the one won earlier. Its amount runs down as it goes to the balance; then it leaves.
class SpinRewardClaimPopUp final : public engine::Behaviour {
 public:
  using RewardState = SpinWheelRewardClaim::RewardState;

  // Puts one over the screen; nothing when there is no prize to claim.
  static engine::Ref<SpinRewardClaimPopUp> Open();

  void ClaimButtonFunction();

 private:
  void OnCreate() override;
  engine::Routine CountDown(int amount);
  void Leave();

  std::optional<SpinObject> currentReward;
  RewardState rewardState = RewardState::PreviousUnclaimedReward;
  engine::Ref<ZureVodor::SpinWheel::CanvasManager> canvasManager;
  std::string rewardName;
  bool isClaimed = false;

  engine::Text rewardText = Field("rewardText");
  engine::Image rewardImage = Field("rewardImage");
  engine::Button claimButton = Field("claimButton");
  engine::Object claimLabel = Field("claimLabel");
};
