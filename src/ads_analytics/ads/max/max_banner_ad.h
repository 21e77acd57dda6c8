#pragma once

#include <string>

#include "ads_analytics/ads/ad_calls.h"
#include "base/ref.h"
#include "platform/ads/max_sdk.h"

// The banner on MAX. A failed load is not tried again: the next scene asks for a new banner.
class MaxBannerAd final : public base::Tracked, public IBannerAdCalls {
 public:
  MaxBannerAd();

  void LoadAd() override;
  void DestroyBannerView() override;

  void ShowAd();
  float GetBannerHeightInPixels() const;

 private:
  void OnBannerAdLoaded();
  void OnBannerAdFailedToLoad(std::string_view message);
  void OnBannerAdClicked();
  void OnBannerAdRevenuePaid(const platform::MaxImpression& impression);

  platform::MaxBanners& banners;
  std::string adUnitId;
  bool isBannerCreated = false;
};
