/*
 * Declares a MaxSdk that owns one stock and the three ad objects serving from it.
 */
#pragma once

#include <memory>

#include "platform/ads/local/placeholder_ads.h"
#include "platform/ads/max_sdk.h"

namespace platform {

// MAX, serving placeholders.
class LocalMaxSdk final : public MaxSdk {
 public:
  LocalMaxSdk();

  void Initialize(const std::string& sdkKey) override;
  MaxFullScreenAds& Interstitial() override { return *interstitial; }
  MaxFullScreenAds& Rewarded() override { return *rewarded; }
  MaxBanners& Banner() override { return *banner; }

  // Declared before the ad objects, which hold references to it, so it is built first and
  // destroyed last.
  PlaceholderAds stock;

 private:
  std::unique_ptr<MaxFullScreenAds> interstitial;
  std::unique_ptr<MaxFullScreenAds> rewarded;
  std::unique_ptr<MaxBanners> banner;
};

}  // namespace platform
