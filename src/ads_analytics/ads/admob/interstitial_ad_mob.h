#pragma once

#include "ads_analytics/ads/ad_calls.h"

namespace AdMob_Ads {

// Interstitials on AdMob: checks that they are allowed, and leaves the rest to the pool.
class InterstitialAdMob final : public IInterstitialAdCalls {
 public:
  void LoadInterstitialAd() override;
  void ShowInterstitialAd(std::function<void()> callBacks, InterstitialAdTransition transition,
                          std::string_view transitionName = {}) override;
  void UpdateInterstitialAdShownTime(base::TimePoint time) override;
  void Destroy();
};

}  // namespace AdMob_Ads
