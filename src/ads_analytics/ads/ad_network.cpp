/*
 * Starts one network at a time: a successful start leads through OnSdkInitialized to the first
 * loads, and the rival is reset beforehand.
 */
#include "ads_analytics/ads/ad_network.h"

#include <utility>

#include "ads_analytics/ads/ad_manager.h"
#include "ads_analytics/ads/ad_utils.h"

void AdNetwork::Initialize() {
  if (!AdManager::Instance()->CanRequestAds() || isInitializing || Rival().IsBusy()) return;
  Rival().Reset();
  isInitializing = StartSdk();
  if (!isInitializing) isInitialized = false;
}

void AdNetwork::OnSdkInitialized() {
  isInitialized = true;
  isInitializing = false;
  InitializeAds();
}

void AdNetwork::InitializeAds() {
  AdUtils::RunAfter(0, [this] {
    // A reset may have come in the frame between, and loading then would create the dropped
    // wrappers anew.
    if (!isInitialized) return;
    GetRewardedAd().LoadRewardedAd();
    GetInterstitial().LoadInterstitialAd();
    GetBannerAd().LoadAd();
  });
}

bool AdNetwork::InitializeOnDemand() {
  if (isInitialized) return true;
  Initialize();
  return false;
}

void AdNetwork::Reset() {
  if (std::exchange(isInitialized, false)) DropWrappers();
}
