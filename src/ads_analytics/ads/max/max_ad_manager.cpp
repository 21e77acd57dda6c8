/*
 * Starts the MAX SDK and owns the wrappers for its three ad formats. A wrapper is made when its
 * getter is first called, and all three are dropped together. Start-up has two stages: StartSdk
 * sends the request, and the SDK's own event later passes completion on to the base class.
 */
#include "ads_analytics/ads/max/max_ad_manager.h"

#include <utility>

#include "ads_analytics/ads/ad_utils.h"
#include "ads_analytics/ads/admob/ad_mob_ad_manager.h"
#include "ads_analytics/ads/game_settings.h"
#include "base/log.h"
#include "platform/analytics/analytics.h"

MaxAdManager& MaxAdManager::Instance() {
  static MaxAdManager instance;
  return instance;
}

MaxBannerAd& MaxAdManager::GetBannerAd() { return AdUtils::CreateIfMissing(maxBannerAd); }
MaxInterstitialAd& MaxAdManager::GetInterstitial() { return AdUtils::CreateIfMissing(maxInterstitialAd); }
MaxRewardedAd& MaxAdManager::GetRewardedAd() { return AdUtils::CreateIfMissing(maxRewardedAd); }

AdNetwork& MaxAdManager::Rival() const { return AdMob_Ads::AdMobAdManager::Instance(); }

bool MaxAdManager::StartSdk() {
  try {
    auto& sdk = platform::Get<platform::MaxSdk>();
    // Subscribed before Initialize, so that the event is heard however soon it comes.
    sdk.initialized.Add(this, &MaxAdManager::OnMaxInitialized);
    sdk.Initialize(MaxAdConstants::SdkKey());
    base::log::Debug("MAX initialize process started");
    // True says only that the start was requested; OnMaxInitialized brings the completion.
    return true;
  } catch (const std::exception& error) {
    base::log::Error("Exception occured while initializing MAX mediation; Error  {}", error.what());
    platform::Get<platform::CrashReports>().RecordException(error);
    return false;
  }
}

void MaxAdManager::OnMaxInitialized() {
  base::log::Debug("MAX SDK Initialized");
  OnSdkInitialized();
}

void MaxAdManager::DropWrappers() {
  base::log::Debug("Resetting MAX and cleaning up ad instances.");
  // Moving the pointer out empties the member before Destroy runs, so a call that comes back here
  // meanwhile does not meet a wrapper being torn down. The local then frees it at the end of the
  // if statement.
  if (const auto rewarded = std::move(maxRewardedAd)) rewarded->Destroy();
  if (const auto interstitial = std::move(maxInterstitialAd)) interstitial->Destroy();
  if (const auto banner = std::move(maxBannerAd)) banner->DestroyBannerView();
}
