#pragma once

#include <memory>

#include "ads_analytics/ads/ad_calls.h"
#include "base/ref.h"
#include "platform/ads/mobile_ads.h"

namespace AdMob_Ads {

// The banner on AdMob. Each load replaces the view, and a failed one is not tried again.
class BannerAdMob final : public base::Tracked, public IBannerAdCalls {
 public:
  void LoadAd() override;
  void DestroyBannerView() override;
  void ShowAd();

 private:
  void CreateBannerView();
  void ListenToAdEvents();

  std::unique_ptr<platform::BannerView> bannerView;
};

}  // namespace AdMob_Ads
