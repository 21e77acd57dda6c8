/*
 * Joins the shared full-screen ad handling to the rewarded-ad calls, adding the one thing a
 * rewarded show needs: an action to run when the reward is earned.
 */
#pragma once

#include "ads_analytics/ads/ad_calls.h"
#include "ads_analytics/ads/max/max_full_screen_ad.h"

// Rewarded ads on MAX.
class MaxRewardedAd final : public MaxFullScreenAd, public IRewardedAdCalls {
 public:
  MaxRewardedAd();

  void LoadRewardedAd() override { Load(); }
  void ShowRewardedAd(std::function<void()> onUserEarnedReward) override;
  bool IsRewardedAdLoaded() override;

  bool IsShowing() const { return isShowing; }
  // Before the wrapper is dropped.
  void Destroy();

 private:
  void Reload() override { LoadRewardedAd(); }

  void OnRewardedAdFailedToDisplay(std::string_view message);
  void OnRewardedAdHidden();
  void OnRewardedAdReceivedReward(std::string_view label, int amount);

  // Set by a show that goes ahead, run by the reward event.
  std::function<void()> rewardAction;
};
