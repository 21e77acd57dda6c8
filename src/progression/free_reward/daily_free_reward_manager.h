#pragma once

#include <memory>
#include <vector>

#include "base/clock.h"
#include "core/records/progression_rewards.h"
#include "economy/rewards/reward_popup.h"
#include "engine/behaviour.h"
#include "progression/free_reward/free_reward_roll.h"

// Now and then an offer of a free reward, taken by watching a rewarded ad. Nothing here outlives a scene: the
// home screen asks for the offer, and the popup queue opens it only at home.
class DailyFreeRewardManager {
 public:
  using FreeRewardScene = FreeReward::FreeRewardScene;

  static inline int popUpIntervalTimeInSecs = 300;
  static inline std::vector<PopUpRewardTypeEnum> gameEndRewards{
      PopUpRewardTypeEnum::ATTRIBUTE_CARD, PopUpRewardTypeEnum::BALL_CARD, PopUpRewardTypeEnum::COSTUME_CARD,
      PopUpRewardTypeEnum::GEMS};

  // Rolls, and when a reward comes stores the time and queues the offer.
  static void ShowPopup(FreeRewardScene scene);
  static PopUpRewardTypeEnum GetPopUpReward(int totalMatches, FreeRewardScene scene);
  // Whether the server would pay a free reward now, by what the profile says of the last one.
  static bool WillBePaid(int totalMatches, base::TimePoint now);
  static base::TimePoint GetLastFreeRewardShownTime();
  static void UpdateLastFreeRewardShownTime();
  // A time in the future holds offers back until it has passed.
  static void StoreLastFreeRewardShownTime(base::TimePoint time);
};

// Builds one offer of a rolled type and opens the reward popup for it.
class FreeRewardClaimProcessor {
 public:
  FreeRewardClaimProcessor(PopUpRewardTypeEnum rewardTypeEnum, int level);

  // The popup, or nothing when no offer of the type could be made.
  engine::Ref<RewardPopup> Show();

  static std::optional<std::string> PickBall(base::Random& random);
  static std::optional<std::string> PickOutfit(base::Random& random);

 private:
  engine::Ref<RewardPopup> Open(
      FreeRewardObject offer,
      const std::function<engine::Ref<RewardPopup>(std::shared_ptr<IPopUpActionsParams>)>& show);

  PopUpRewardTypeEnum rewardTypeEnum;
  int level;
};

// What the popup of a free reward does: a claim reports the offer to the server and grants cards on the
// device.
class FreeRewardPopupActions final : public IPopUpActionsParams {
 public:
  explicit FreeRewardPopupActions(FreeRewardObject freeRewardObject) : offer(std::move(freeRewardObject)) {}

  void OnRewardedWatched(bool) override {}
  void ClaimButtonFunction() override;
  void BackToHome() override {}

  static void UpdateClaimedFreeReward(const FreeRewardObject& offer);

 private:
  FreeRewardObject offer;
};

// Once a rewarded ad is ready, asks for an offer: at home, and on the result once its rewards are counted.
// It ends with its screen.
engine::Routine AskForAnOfferOnceAnAdIsReady(FreeReward::FreeRewardScene scene, float delay);

// On the home screen: once a rewarded ad is ready, asks for an offer. It ends with the screen.
class FreeRewardHomeTrigger : public engine::Behaviour {
 private:
  void OnEnable() override { StartRoutine(WaitForAnAd()); }
  engine::Routine WaitForAnAd();
};
