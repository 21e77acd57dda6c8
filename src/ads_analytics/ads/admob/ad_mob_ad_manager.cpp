/*
 * Starts the AdMob SDK and holds its wrappers, creating the banner and rewarded ones when first
 * asked for and again after a reset.
 */
#include "ads_analytics/ads/admob/ad_mob_ad_manager.h"

#include "ads_analytics/ads/ad_utils.h"
#include "ads_analytics/ads/max/max_ad_manager.h"
#include "base/log.h"

namespace AdMob_Ads {

AdMobAdManager& AdMobAdManager::Instance() {
  static AdMobAdManager instance;
  return instance;
}

BannerAdMob& AdMobAdManager::GetBannerAd() { return AdUtils::CreateIfMissing(bannerAdMob); }
RewardedAdMob& AdMobAdManager::GetRewardedAd() { return AdUtils::CreateIfMissing(rewardedAdMob); }

AdNetwork& AdMobAdManager::Rival() const { return MaxAdManager::Instance(); }

bool AdMobAdManager::StartSdk() {
  try {
    // The single instance is a static that lives until the program ends, so the callback holds a
    // plain pointer to it.
    platform::Get<platform::MobileAds>().Initialize([this] {
      base::log::Debug("AdMob initialized");
      OnSdkInitialized();
    });
    base::log::Debug("Admob initialize process started");
    return true;
  } catch (const std::exception& error) {
    base::log::Error("Exception occured while initializing Admob mediation; Error  {}", error.what());
    return false;
  }
}

void AdMobAdManager::DropWrappers() {
  base::log::Debug("Resetting AdMob and cleaning up ad instances.");
  // Moved out first, so that rewardedAdMob is already empty while Destroy runs and IsBusy no
  // longer counts its ad.
  if (const auto rewarded = std::move(rewardedAdMob)) rewarded->Destroy();
  interstitialAdMob.Destroy();
  if (const auto banner = std::move(bannerAdMob)) banner->DestroyBannerView();
}

}  // namespace AdMob_Ads
