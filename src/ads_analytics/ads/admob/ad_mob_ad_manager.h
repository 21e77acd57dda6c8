#pragma once

#include <memory>

#include "ads_analytics/ads/admob/banner_ad_mob.h"
#include "ads_analytics/ads/admob/interstitial_ad_mob.h"
#include "ads_analytics/ads/admob/rewarded_ad_mob.h"

namespace AdMob_Ads {

// Starts and stops the AdMob network, and owns its three wrappers. Starting either network resets the other.
class AdMobAdManager {
 public:
  static AdMobAdManager& Instance();

  // Does nothing without consent, or while either network is starting.
  void InitializeAdmob();
  // Makes the first loads, on the next frame.
  void InitializeAds();
  bool IsAdmobInitialized() const { return isAdmobInitialized; }
  // The same, but when the answer is no, the network is started for the next caller.
  bool InitializeOnDemand();

  // Resets AdMob to make way for MAX; false when it cannot just now.
  bool IsAdmobResetDone();
  void ResetAdmob();

  RewardedAdMob& GetRewardedAd();
  InterstitialAdMob& GetInterstitialAdMob() { return interstitialAdMob; }
  BannerAdMob& GetBannerAdMob();

 private:
  std::unique_ptr<RewardedAdMob> rewardedAdMob;
  InterstitialAdMob interstitialAdMob;
  std::unique_ptr<BannerAdMob> bannerAdMob;
  bool isAdmobInitialized = false;
  bool isAdmobInitializing = false;
};

}  // namespace AdMob_Ads
