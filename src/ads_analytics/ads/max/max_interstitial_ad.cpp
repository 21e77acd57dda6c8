#include "ads_analytics/ads/max/max_interstitial_ad.h"

#include "ads_analytics/ads/ad_manager.h"
#include "ads_analytics/ads/ad_utils.h"
#include "ads_analytics/ads/game_settings.h"
#include "ads_analytics/ads/max/max_ad_manager.h"
#include "base/log.h"
#include "core/session/ui_data.h"
#include "engine/time.h"

MaxInterstitialAd::MaxInterstitialAd()
    : MaxFullScreenAd(platform::Get<platform::MaxSdk>().Interstitial(),
                      MaxAdConstants::InterstitialAdUnitId(), "Interstitial") {
  ads.displayed.Add(this, &MaxInterstitialAd::OnInterstitialAdDisplayed);
  ads.displayFailed.Add(this, &MaxInterstitialAd::OnInterstitialAdFailedToDisplay);
  ads.hidden.Add(this, &MaxInterstitialAd::OnInterstitialAdHidden);
}

void MaxInterstitialAd::LoadInterstitialAd() {
  // One match early, so that the ad is there when the match that earns it ends.
  const bool isTooNew =
      DataManager::UIData::playerDetails.totalMatchPlayed + 1 < GameSettings::MINIMUM_MATCHES_BEFORE_AD;
  if (AdUtils::AreInterstitialsAllowed() && !isTooNew) Load();
}

void MaxInterstitialAd::ShowInterstitialAd(std::function<void()> callBacks, InterstitialAdTransition,
                                           std::string_view transitionName) {
  if (!isShowing && CanShowInterstitialAd(transitionName) && MaxAdManager::Instance().InitializeOnDemand()) {
    if (IsReady()) {
      interstitialAdAction = std::move(callBacks);
      return Show();
    }
    base::log::Debug("Interstitial ad is not ready or has expired");
    LoadInterstitialAd();
  }
  AdUtils::RunOnce(callBacks);
}

bool MaxInterstitialAd::CanShowInterstitialAd(std::string_view transitionName) const {
  return AdUtils::AreInterstitialsAllowed() &&
         AdUtils::IsInterstitialDue(transitionName, interstitialShownTime);
}

void MaxInterstitialAd::Destroy() {
  base::log::Debug("Destroying interstitial ad and cleaning up event listeners.");
  EndShow();
  // Not from here: the caller's next step may ask for ads, and the networks are in the middle of changing
  // over.
  if (interstitialAdAction) AdUtils::RunAfter(0, std::exchange(interstitialAdAction, {}));
}

void MaxInterstitialAd::OnInterstitialAdDisplayed() {
  base::log::Debug("MAX Interstitial ad displayed");
  AdManager::Instance()->IsInterstitialAdShowing = true;
  AdManager::Instance()->ResetLoseStreak();
}

void MaxInterstitialAd::OnInterstitialAdFailedToDisplay(std::string_view message) {
  base::log::Info("Interstitial ad failed to display with error: {}", message);
  if (isShowing) Finish();
}

void MaxInterstitialAd::OnInterstitialAdHidden() {
  // An ad that an earlier wrapper showed is none of this one's business.
  if (!isShowing) return;
  AdUtils::RunAfter(AdUtils::kResumeSeconds,
                    base::WhileAlive(this, &MaxInterstitialAd::PerformActionOnAdClosed));
}

void MaxInterstitialAd::PerformActionOnAdClosed() {
  base::log::Debug("Interstitial ad hidden");
  interstitialShownTime = engine::Now();
  Finish();
}

void MaxInterstitialAd::Finish() {
  EndShow();
  LoadInterstitialAd();
  // Last, because what the caller does next may drop this wrapper.
  AdUtils::RunOnce(interstitialAdAction);
}
