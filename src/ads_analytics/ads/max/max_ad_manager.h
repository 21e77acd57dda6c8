#pragma once

#include <memory>

#include "ads_analytics/ads/max/max_banner_ad.h"
#include "ads_analytics/ads/max/max_interstitial_ad.h"
#include "ads_analytics/ads/max/max_rewarded_ad.h"
#include "base/ref.h"

// Starts and stops the MAX network, and owns its three wrappers. Starting either network resets the other.
class MaxAdManager : public base::Tracked {
 public:
  static MaxAdManager& Instance();

  // Does nothing without consent, or while either network is starting.
  void InitializeMax();
  // Makes the first loads, on the next frame.
  void InitializeAds();
  bool IsMaxInitialized() const { return isMaxInitialized; }
  // The same, but when the answer is no, the network is started for the next caller.
  bool InitializeOnDemand();

  // Resets MAX to make way for AdMob; false when it cannot just now.
  bool IsMaxResetDone();
  void ResetMax();

  MaxRewardedAd& GetMaxRewardedAd();
  MaxInterstitialAd& GetMaxInterstitialAd();
  MaxBannerAd& GetMaxBannerAd();

 private:
  void OnSdkInitialized();

  std::unique_ptr<MaxRewardedAd> maxRewardedAd;
  std::unique_ptr<MaxInterstitialAd> maxInterstitialAd;
  std::unique_ptr<MaxBannerAd> maxBannerAd;
  bool isMaxInitialized = false;
  bool isInitializing = false;
};
