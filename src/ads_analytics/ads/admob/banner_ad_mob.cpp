/*
 * Replaces the banner view at a permitted load, and shows the new one when its loaded event
 * arrives. A click leaves a mark in AdManager, which is read at a later return to the app.
 */
#include "ads_analytics/ads/admob/banner_ad_mob.h"

#include "ads_analytics/ads/ad_manager.h"
#include "ads_analytics/ads/ad_utils.h"
#include "ads_analytics/ads/admob/ad_mob_ad_manager.h"
#include "ads_analytics/ads/admob/ad_mob_revenue.h"
#include "ads_analytics/ads/game_settings.h"
#include "base/log.h"

namespace AdMob_Ads {

void BannerAdMob::LoadAd() {
  if (!AdUtils::AreBannersAllowed()) return;
  CreateBannerView();
  // There is no view when the network was not yet running.
  if (bannerView) ListenToAdEvents();
}

void BannerAdMob::DestroyBannerView() {
  if (!bannerView) return;
  base::log::Debug("Destroying banner view.");
  bannerView.reset();
}

void BannerAdMob::ShowAd() {
  // Checked here as well as in LoadAd, because the load takes time, in which the player may have
  // gone to another screen or become ad-free.
  if (AdUtils::IsAdFree() || !AdUtils::IsBannerScene()) return;
  if (!bannerView) return base::log::Debug("Banner ad null");
  bannerView->Show();
  AdManager::Instance()->LoadedAdaptiveBanner(bannerView->HeightInPixels());
}

void BannerAdMob::CreateBannerView() {
  DestroyBannerView();
  // The old view is gone by now. If the network is not running, this call tries to start it, and
  // once it is up its first loads call LoadAd again.
  if (!AdMobAdManager::Instance().InitializeOnDemand()) return;
  bannerView =
      platform::Get<platform::MobileAds>().CreateBannerView(platform::Setting(GameSettings::BANNER_AD_ID));
  bannerView->LoadAd();
}

void BannerAdMob::ListenToAdEvents() {
  namespace log = base::log;
  // The events belong to the view, so the handlers use bannerView without a null check.
  bannerView->loaded.Add(this, [this] {
    log::Debug("Banner view loaded an ad with response : {}", bannerView->AdSourceName());
    ShowAd();
  });
  bannerView->loadFailed.Add(this, [](std::string_view error) {
    log::Error("Banner view failed to load an ad with error : {}", error);
  });
  bannerView->paid.Add(this, [this](const platform::AdValue& value) { TrackRevenue(*bannerView, value); });
  bannerView->impressionRecorded.Add(this, [] { log::Debug("Banner view recorded an impression."); });
  bannerView->clicked.Add(this, [] {
    log::Debug("Banner view was clicked.");
    AdManager::Instance()->BannerClicked = true;
  });
  bannerView->fullScreenContentOpened.Add(this,
                                          [] { log::Debug("Banner view full screen content opened."); });
  bannerView->fullScreenContentClosed.Add(this,
                                          [] { log::Debug("Banner view full screen content closed."); });
}

}  // namespace AdMob_Ads
