#pragma once

#include <map>
#include <memory>
#include <optional>

#include "ads_analytics/ads/ad_calls.h"
#include "ads_analytics/ads/admob/interstitial_ad_model.h"

namespace AdMob_Ads::Interstitial_Ads {

// The pool of AdMob interstitials: one loaded ad for each group of transitions, or one for them all.
class InterstitialAdManager {
 public:
  static InterstitialAdManager& Instance();

  // Tops the pool up.
  void checkExpiryAndLoadInterstitial();
  // `callBack` runs exactly once.
  void ShowAd(std::function<void()> callBack, InterstitialAdTransition transition,
              std::string_view transitionName);
  void UpdateInterstitialAdShownTime(base::TimePoint time) { interstialShownTime = time; }
  // Empties the pool. A caller who still waits for an ad is sent on his way.
  void Destroy();

 private:
  // The ad on the screen. It has left its model, so that no top-up can replace it there.
  struct Showing : base::Tracked {
    std::unique_ptr<platform::FullScreenAd> ad;
    InterstitialAdModel* adModel;
    std::function<void()> callBack;
  };

  void RegisterEventHandlers();
  void PerformActionOnAdClosed();
  void Finish();
  // Gives the caller's callback.
  std::function<void()> EndShow();

  std::map<InterstitialAdTransition, InterstitialAdModel> adModels;
  std::optional<Showing> showing;
  std::optional<base::TimePoint> interstialShownTime;
};

}  // namespace AdMob_Ads::Interstitial_Ads
