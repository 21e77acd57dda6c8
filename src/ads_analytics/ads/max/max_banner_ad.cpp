/*
 * Runs one MAX banner, addressed by its ad unit id. LoadAd creates it, and the loaded event leads
 * to ShowAd, which reports the banner's height to AdManager before showing it. The SDK's banner
 * object is only borrowed, and isBannerCreated decides whether DestroyBannerView has anything to
 * do.
 */
#include "ads_analytics/ads/max/max_banner_ad.h"

#include "ads_analytics/ads/ad_manager.h"
#include "ads_analytics/ads/ad_utils.h"
#include "ads_analytics/ads/game_settings.h"
#include "ads_analytics/ads/max/max_ad_manager.h"
#include "base/log.h"
#include "core/records/constants.h"
#include "engine/canvas/screen.h"
#include "platform/analytics/analytics.h"

namespace {

constexpr char BLACK_HEX_COLOR[] = "#000000";

}  // namespace

MaxBannerAd::MaxBannerAd()
    : banners(platform::Get<platform::MaxSdk>().Banner()), adUnitId(MaxAdConstants::BannerAdUnitId()) {
  banners.loaded.Add(this, &MaxBannerAd::OnBannerAdLoaded);
  banners.loadFailed.Add(this, &MaxBannerAd::OnBannerAdFailedToLoad);
  banners.clicked.Add(this, &MaxBannerAd::OnBannerAdClicked);
  banners.revenuePaid.Add(this, &MaxBannerAd::OnBannerAdRevenuePaid);
}

void MaxBannerAd::LoadAd() {
  if (!AdUtils::AreBannersAllowed() || !MaxAdManager::Instance().InitializeOnDemand()) return;
  try {
    banners.Create(adUnitId);
    banners.SetBackgroundColor(adUnitId, Constants::ColorFromHex(BLACK_HEX_COLOR));
    base::log::Debug("Banner background color set to {}", BLACK_HEX_COLOR);
    // Set once the banner has been created, not once an ad has arrived, so DestroyBannerView also
    // removes one that is still loading.
    isBannerCreated = true;
  } catch (const std::exception& error) {
    platform::Get<platform::CrashReports>().RecordException(error);
    isBannerCreated = false;
  }
}

void MaxBannerAd::DestroyBannerView() {
  // Makes a second call, or one before any LoadAd, do nothing.
  if (!isBannerCreated) return;
  banners.Destroy(adUnitId);
  base::log::Debug("Banner ad destroyed");
  isBannerCreated = false;
}

void MaxBannerAd::ShowAd() {
  // Tested from left to right: an ad-free player is turned away before MAX is asked to start.
  if (AdUtils::IsAdFree() || !MaxAdManager::Instance().InitializeOnDemand() || !AdUtils::IsBannerScene())
    return;
  AdManager::Instance()->LoadedAdaptiveBanner(GetBannerHeightInPixels());
  banners.Show(adUnitId);
}

// A unit of the canvas is a density-independent point.
float MaxBannerAd::GetBannerHeightInPixels() const {
  // Only the height matters, so x is zero. Where one canvas unit covers 3 pixels, an adaptive
  // height of 50 comes back as 150.
  return engine::CanvasToScreen({0, banners.AdaptiveHeight()}).y;
}

void MaxBannerAd::OnBannerAdLoaded() {
  base::log::Debug("Banner ad loaded");
  // Loading takes time, and the player may have moved to a scene without banners by now.
  if (AdUtils::IsBannerScene()) ShowAd();
}

void MaxBannerAd::OnBannerAdFailedToLoad(std::string_view message) {
  base::log::Info("Banner ad failed to load with error: {}", message);
  isBannerCreated = false;
}

void MaxBannerAd::OnBannerAdClicked() {
  base::log::Debug("Banner ad clicked");
  AdManager::Instance()->BannerClicked = true;
}

void MaxBannerAd::OnBannerAdRevenuePaid(const platform::MaxImpression& impression) {
  base::log::Debug("Banner ad revenue paid: {}", impression.revenue);
  // The same report that the full-screen formats use, so banner revenue reaches both analytics and
  // attribution.
  OnAdRevenuePaidEvent(impression);
}
