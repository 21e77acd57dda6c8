/*
 * Declares the MAX network as one shared instance that owns a wrapper for each ad format. The
 * pointers are null until a getter fills them, and again after DropWrappers.
 */
#pragma once

#include <memory>

#include "ads_analytics/ads/ad_network.h"
#include "ads_analytics/ads/max/max_banner_ad.h"
#include "ads_analytics/ads/max/max_interstitial_ad.h"
#include "ads_analytics/ads/max/max_rewarded_ad.h"

// The MAX network.
class MaxAdManager final : public AdNetwork {
 public:
  static MaxAdManager& Instance();

  MaxBannerAd& GetBannerAd() override;
  MaxInterstitialAd& GetInterstitial() override;
  MaxRewardedAd& GetRewardedAd() override;

 private:
  AdNetwork& Rival() const override;
  bool StartSdk() override;
  void DropWrappers() override;
  // Looks at the pointer instead of calling GetRewardedAd, so that the question does not create a
  // wrapper.
  bool IsRewardedAdShowing() const override { return maxRewardedAd && maxRewardedAd->IsShowing(); }

  void OnMaxInitialized();

  std::unique_ptr<MaxRewardedAd> maxRewardedAd;
  std::unique_ptr<MaxInterstitialAd> maxInterstitialAd;
  std::unique_ptr<MaxBannerAd> maxBannerAd;
};
