#pragma once

#include <optional>

#include "ads_analytics/ads/ad_calls.h"
#include "ads_analytics/ads/max/max_full_screen_ad.h"

// Interstitials on MAX. One ad unit serves every transition.
class MaxInterstitialAd final : public MaxFullScreenAd, public IInterstitialAdCalls {
 public:
  MaxInterstitialAd();

  void LoadInterstitialAd() override;
  void ShowInterstitialAd(std::function<void()> callBacks, InterstitialAdTransition transition,
                          std::string_view transitionName) override;
  void UpdateInterstitialAdShownTime(base::TimePoint time) override { interstitialShownTime = time; }

  bool CanShowInterstitialAd(std::string_view transitionName) const;
  // Before the wrapper is dropped. A caller who still waits for an ad is sent on his way.
  void Destroy();

 private:
  void Reload() override { LoadInterstitialAd(); }

  void OnInterstitialAdDisplayed();
  void OnInterstitialAdFailedToDisplay(std::string_view message);
  void OnInterstitialAdHidden();
  void PerformActionOnAdClosed();
  void Finish();

  std::function<void()> interstitialAdAction;
  std::optional<base::TimePoint> interstitialShownTime;
};
