/*
 * Gives AdMob's own wrapper types to callers that hold this class, and the common interfaces to
 * those that hold an AdNetwork.
 */
#pragma once

#include <memory>

#include "ads_analytics/ads/ad_network.h"
#include "ads_analytics/ads/admob/banner_ad_mob.h"
#include "ads_analytics/ads/admob/interstitial_ad_mob.h"
#include "ads_analytics/ads/admob/rewarded_ad_mob.h"

namespace AdMob_Ads {

// The AdMob network.
class AdMobAdManager final : public AdNetwork {
 public:
  static AdMobAdManager& Instance();

  BannerAdMob& GetBannerAd() override;
  InterstitialAdMob& GetInterstitial() override { return interstitialAdMob; }
  RewardedAdMob& GetRewardedAd() override;

 private:
  AdNetwork& Rival() const override;
  bool StartSdk() override;
  void DropWrappers() override;
  // Looks without creating: a wrapper not yet made has no ad showing.
  bool IsRewardedAdShowing() const override { return rewardedAdMob && rewardedAdMob->IsShowing(); }

  // Empty until its getter is called and again after DropWrappers, so code that bypasses the
  // getter must check it.
  std::unique_ptr<RewardedAdMob> rewardedAdMob;
  InterstitialAdMob interstitialAdMob;
  std::unique_ptr<BannerAdMob> bannerAdMob;
};

}  // namespace AdMob_Ads
