/*
 * Gates the AdMob interstitial pool: loading and showing pass one check first, while the shown
 * time and the teardown go straight to the pool. A show that the check refuses still runs the
 * caller's callback, so whatever waited for the ad goes on.
 */
#include "ads_analytics/ads/admob/interstitial_ad_mob.h"

#include "ads_analytics/ads/ad_utils.h"
#include "ads_analytics/ads/admob/ad_mob_ad_manager.h"
#include "ads_analytics/ads/admob/interstitial_ad_manager.h"

namespace AdMob_Ads {
namespace {

using Interstitial_Ads::InterstitialAdManager;

bool CanUsePool() {
  // The order matters: where interstitials are not allowed, the second call is skipped and AdMob
  // is not asked to start for them.
  return AdUtils::AreInterstitialsAllowed() && AdMobAdManager::Instance().InitializeOnDemand();
}

}  // namespace

void InterstitialAdMob::LoadInterstitialAd() {
  if (CanUsePool()) InterstitialAdManager::Instance().checkExpiryAndLoadInterstitial();
}

void InterstitialAdMob::ShowInterstitialAd(std::function<void()> callBacks,
                                           InterstitialAdTransition transition,
                                           std::string_view transitionName) {
  if (!CanUsePool()) return AdUtils::RunOnce(callBacks);
  InterstitialAdManager::Instance().ShowAd(std::move(callBacks), transition, transitionName);
}

void InterstitialAdMob::UpdateInterstitialAdShownTime(base::TimePoint time) {
  InterstitialAdManager::Instance().UpdateInterstitialAdShownTime(time);
}

void InterstitialAdMob::Destroy() { InterstitialAdManager::Instance().Destroy(); }

}  // namespace AdMob_Ads
