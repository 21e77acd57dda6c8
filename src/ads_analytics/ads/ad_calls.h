#pragma once

#include <functional>
#include <string_view>

#include "base/clock.h"

enum class InterstitialAdTransition {
  GAME_AND_PRACTICE_END_TRANSITIONS,
  OTHER_MISC_TRANSITIONS,  // Goes with one of the names of MiscInterstitialTranstions.
  ALL_TRANSITIONS,         // The pool's one shared ad; callers never pass it.
};

// The banner at the bottom of the home and result screens.
class IBannerAdCalls {
 public:
  // Shows it when it has loaded, if the scene has room for it.
  virtual void LoadAd() = 0;
  virtual void DestroyBannerView() = 0;

 protected:
  ~IBannerAdCalls() = default;
};

// The ads between two screens.
class IInterstitialAdCalls {
 public:
  virtual void LoadInterstitialAd() = 0;
  // `callBacks`, if given, runs exactly once: after the ad, or at once when none is shown. It may outlive the
  // caller, so wrap it in base::WhileAlive.
  virtual void ShowInterstitialAd(std::function<void()> callBacks, InterstitialAdTransition transition,
                                  std::string_view transitionName = {}) = 0;
  // Restarts the least interval between two interstitials.
  virtual void UpdateInterstitialAdShownTime(base::TimePoint interstialShownTime) = 0;

 protected:
  ~IInterstitialAdCalls() = default;
};

// The ads that the player asks for, in return for something.
class IRewardedAdCalls {
 public:
  virtual void LoadRewardedAd() = 0;
  // `onUserEarnedReward` runs once if the ad is watched to its end, and otherwise never. When no ad is ready,
  // a toast says so.
  virtual void ShowRewardedAd(std::function<void()> onUserEarnedReward) = 0;
  virtual bool IsRewardedAdLoaded() = 0;

 protected:
  ~IRewardedAdCalls() = default;
};
