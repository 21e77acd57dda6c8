#pragma once

#include "platform/ads/local/placeholder_ads.h"
#include "platform/ads/mobile_ads.h"

namespace platform {

// AdMob, serving placeholders. Like the real ones, its ads lapse an hour after they were loaded.
class LocalMobileAds final : public MobileAds {
 public:
  void Initialize(std::function<void()> done) override { stock.Start(std::move(done)); }
  void LoadInterstitial(const std::string& adUnitId, Loaded done) override;
  void LoadRewarded(const std::string& adUnitId, Loaded done) override;
  std::unique_ptr<BannerView> CreateBannerView(const std::string& adUnitId) override;

  PlaceholderAds stock;

 private:
  void LoadFullScreen(bool isRewarded, Loaded done);
};

}  // namespace platform
