#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/clock.h"
#include "base/ref.h"
#include "platform/ads/mobile_ads.h"

namespace AdMob_Ads::Interstitial_Ads {

// One place in the pool: an ad unit, and the ad loaded from it. A failed load waits for the next top-up.
class InterstitialAdModel : public base::Tracked {
 public:
  // Starts the first load.
  explicit InterstitialAdModel(std::string adUnitId);

  void LoadInterstitialAd();
  // Hands the ad over to be shown; null when there is none that can be.
  std::unique_ptr<platform::FullScreenAd> TakeIfValid();

  // It holds no ad, or an old one, and none is on its way.
  bool NeedsLoad() const;
  const std::string& AdUnitID() const { return adUnitId; }

 private:
  void OnLoaded(std::unique_ptr<platform::FullScreenAd> ad, std::string_view error);

  std::string adUnitId;
  std::unique_ptr<platform::FullScreenAd> interstitial;
  base::TimePoint interstitialLoadTime;
  bool isLoading = false;
};

}  // namespace AdMob_Ads::Interstitial_Ads
