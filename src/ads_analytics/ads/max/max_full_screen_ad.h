#pragma once

#include <string>
#include <string_view>

#include "base/ref.h"
#include "platform/ads/max_sdk.h"

// Reports what an impression on MAX earned, to analytics and to attribution.
void OnAdRevenuePaidEvent(const platform::MaxImpression& impression);

// What MAX's interstitial and rewarded wrappers share: keeping one ad loaded, and trying again ever more
// slowly.
class MaxFullScreenAd : public base::Tracked {
 protected:
  // `label` names the format in the log.
  MaxFullScreenAd(platform::MaxFullScreenAds& ads, std::string adUnitId, std::string_view label);

  // Asks for an ad, unless one is ready or on its way.
  void Load();
  // The wrapper's own load, with its rules, through which a retry passes again.
  virtual void Reload() = 0;

  bool IsReady() const { return ads.IsReady(adUnitId); }
  void Show();
  // When the ad has gone, or has failed to appear.
  void EndShow();

  bool isShowing = false;
  platform::MaxFullScreenAds& ads;

 private:
  void OnLoaded();
  void OnFailedToLoad(std::string_view message);

  std::string adUnitId;
  std::string_view label;
  int retryAttempt = 0;
  bool isLoading = false;
};
