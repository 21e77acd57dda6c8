/*
 * Fills and empties one ad slot. Construction sends the first request, the answer stores the ad
 * with its load time, and handing the ad over leaves the slot empty for the next load. NeedsLoad
 * has to be asked before a reload, since LoadInterstitialAd itself does not check for a request
 * under way.
 */
#include "ads_analytics/ads/admob/interstitial_ad_model.h"

#include "ads_analytics/analytics/ad_events.h"
#include "base/log.h"
#include "engine/time.h"

namespace AdMob_Ads::Interstitial_Ads {
namespace {

// The network lets an ad lapse after an hour.
constexpr std::chrono::minutes EXPIRE_TIME{50};

}  // namespace

InterstitialAdModel::InterstitialAdModel(std::string adUnitId) : adUnitId(std::move(adUnitId)) {
  LoadInterstitialAd();
}

void InterstitialAdModel::LoadInterstitialAd() {
  isLoading = true;
  platform::Get<platform::MobileAds>().LoadInterstitial(
      adUnitId, base::WhileAlive(this, &InterstitialAdModel::OnLoaded));
}

std::unique_ptr<platform::FullScreenAd> InterstitialAdModel::TakeIfValid() {
  return interstitial && interstitial->CanShowAd() ? std::move(interstitial) : nullptr;
}

bool InterstitialAdModel::NeedsLoad() const {
  // The comparison is strict: an ad loaded 49 minutes ago is fresh, one loaded exactly 50 minutes
  // ago is not.
  const bool isFresh = interstitial && engine::Now() - interstitialLoadTime < EXPIRE_TIME;
  return !isFresh && !isLoading;
}

void InterstitialAdModel::OnLoaded(std::unique_ptr<platform::FullScreenAd> ad, std::string_view error) {
  // Cleared on failure too, or NeedsLoad would stay false and the slot would not be refilled.
  isLoading = false;
  if (!ad) return base::log::Error("interstitial ad failed to load an ad with error : {}", error);
  interstitial = std::move(ad);
  interstitialLoadTime = engine::Now();
  FirebaseUtilsUI::AdEvents::InterstitialAddEvent(FirebaseUtilsUI::AdEvents::AdStatus::LOADED);
  base::log::Debug("Loaded ad unitId: {}", adUnitId);
}

}  // namespace AdMob_Ads::Interstitial_Ads
