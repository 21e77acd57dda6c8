#include "ads_analytics/ads/max/max_ad_manager.h"

#include <utility>

#include "ads_analytics/ads/ad_manager.h"
#include "ads_analytics/ads/ad_utils.h"
#include "ads_analytics/ads/admob/ad_mob_ad_manager.h"
#include "ads_analytics/ads/game_settings.h"
#include "base/log.h"
#include "platform/analytics/analytics.h"

MaxAdManager& MaxAdManager::Instance() {
  static MaxAdManager instance;
  return instance;
}

void MaxAdManager::InitializeMax() {
  if (!AdManager::Instance()->CanRequestAds()) return;
  if (!AdMob_Ads::AdMobAdManager::Instance().IsAdmobResetDone() || isInitializing) return;
  try {
    auto& sdk = platform::Get<platform::MaxSdk>();
    sdk.initialized.Add(this, &MaxAdManager::OnSdkInitialized);
    isInitializing = true;
    sdk.Initialize(MaxAdConstants::SdkKey());
    base::log::Debug("MAX initialize process started");
  } catch (const std::exception& error) {
    base::log::Error("Exception occured while initializing MAX mediation; Error  {}", error.what());
    platform::Get<platform::CrashReports>().RecordException(error);
    isMaxInitialized = isInitializing = false;
  }
}

void MaxAdManager::InitializeAds() {
  AdUtils::RunAfter(0, [this] {
    if (!isMaxInitialized) return;
    GetMaxRewardedAd().LoadRewardedAd();
    GetMaxInterstitialAd().LoadInterstitialAd();
    GetMaxBannerAd().LoadAd();
  });
}

bool MaxAdManager::InitializeOnDemand() {
  if (isMaxInitialized) return true;
  InitializeMax();
  return false;
}

bool MaxAdManager::IsMaxResetDone() {
  // A reset in the middle of a rewarded ad would cheat the player of his reward.
  if (isInitializing || (maxRewardedAd && maxRewardedAd->IsShowing())) return false;
  if (isMaxInitialized) ResetMax();
  return true;
}

void MaxAdManager::ResetMax() {
  base::log::Debug("Resetting MAX and cleaning up ad instances.");
  isMaxInitialized = isInitializing = false;
  // Dropping a wrapper also ends its subscriptions and its pending retry.
  if (const auto rewarded = std::move(maxRewardedAd)) rewarded->Destroy();
  if (const auto interstitial = std::move(maxInterstitialAd)) interstitial->Destroy();
  if (const auto banner = std::move(maxBannerAd)) banner->DestroyBannerView();
}

MaxRewardedAd& MaxAdManager::GetMaxRewardedAd() { return AdUtils::CreateIfMissing(maxRewardedAd); }

MaxInterstitialAd& MaxAdManager::GetMaxInterstitialAd() {
  return AdUtils::CreateIfMissing(maxInterstitialAd);
}

MaxBannerAd& MaxAdManager::GetMaxBannerAd() { return AdUtils::CreateIfMissing(maxBannerAd); }

void MaxAdManager::OnSdkInitialized() {
  base::log::Debug("MAX SDK Initialized");
  isMaxInitialized = true;
  isInitializing = false;
  InitializeAds();
}
