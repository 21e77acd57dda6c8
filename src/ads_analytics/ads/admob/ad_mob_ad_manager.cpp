#include "ads_analytics/ads/admob/ad_mob_ad_manager.h"

#include "ads_analytics/ads/ad_manager.h"
#include "ads_analytics/ads/ad_utils.h"
#include "ads_analytics/ads/max/max_ad_manager.h"
#include "base/log.h"

namespace AdMob_Ads {

AdMobAdManager& AdMobAdManager::Instance() {
  static AdMobAdManager instance;
  return instance;
}

void AdMobAdManager::InitializeAdmob() {
  if (!AdManager::Instance()->CanRequestAds()) return;
  if (!MaxAdManager::Instance().IsMaxResetDone() || isAdmobInitializing) return;
  try {
    platform::Get<platform::MobileAds>().Initialize([this] {
      base::log::Debug("AdMob initialized");
      isAdmobInitialized = true;
      isAdmobInitializing = false;
      InitializeAds();
    });
    isAdmobInitializing = true;
    base::log::Debug("Admob initialize process started");
  } catch (const std::exception& error) {
    base::log::Error("Exception occured while initializing Admob mediation; Error  {}", error.what());
    isAdmobInitialized = isAdmobInitializing = false;
  }
}

void AdMobAdManager::InitializeAds() {
  AdUtils::RunAfter(0, [this] {
    if (!isAdmobInitialized) return;
    GetRewardedAd().LoadRewardedAd();
    GetInterstitialAdMob().LoadInterstitialAd();
    GetBannerAdMob().LoadAd();
  });
}

bool AdMobAdManager::InitializeOnDemand() {
  if (isAdmobInitialized) return true;
  InitializeAdmob();
  return false;
}

bool AdMobAdManager::IsAdmobResetDone() {
  // A reset in the middle of a rewarded ad would cheat the player of his reward.
  if (isAdmobInitializing || (rewardedAdMob && rewardedAdMob->IsShowing())) return false;
  if (isAdmobInitialized) ResetAdmob();
  return true;
}

void AdMobAdManager::ResetAdmob() {
  base::log::Debug("Resetting AdMob and cleaning up ad instances.");
  isAdmobInitialized = isAdmobInitializing = false;
  if (const auto rewarded = std::move(rewardedAdMob)) rewarded->Destroy();
  interstitialAdMob.Destroy();
  if (const auto banner = std::move(bannerAdMob)) banner->DestroyBannerView();
}

RewardedAdMob& AdMobAdManager::GetRewardedAd() { return AdUtils::CreateIfMissing(rewardedAdMob); }

BannerAdMob& AdMobAdManager::GetBannerAdMob() { return AdUtils::CreateIfMissing(bannerAdMob); }

}  // namespace AdMob_Ads
