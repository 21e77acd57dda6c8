/*
 * Plays rewarded ads and pays the caller's reward. The constructor subscribes to the SDK's events,
 * a show keeps the caller's action, and the reward event runs it. A close or a failed display ends
 * the show and loads the next ad.
 */
#include "ads_analytics/ads/max/max_rewarded_ad.h"

#include "ads_analytics/ads/ad_manager.h"
#include "ads_analytics/ads/ad_utils.h"
#include "ads_analytics/ads/game_settings.h"
#include "ads_analytics/ads/max/max_ad_manager.h"
#include "base/log.h"
#include "engine/time.h"

MaxRewardedAd::MaxRewardedAd()
    : MaxFullScreenAd(platform::Get<platform::MaxSdk>().Rewarded(), MaxAdConstants::RewardedAdUnitId(),
                      "Rewarded") {
  ads.displayed.Add(this, [] { base::log::Debug("Rewarded ad displayed"); });
  ads.displayFailed.Add(this, &MaxRewardedAd::OnRewardedAdFailedToDisplay);
  ads.hidden.Add(this, &MaxRewardedAd::OnRewardedAdHidden);
  ads.receivedReward.Add(this, &MaxRewardedAd::OnRewardedAdReceivedReward);
}

void MaxRewardedAd::ShowRewardedAd(std::function<void()> onUserEarnedReward) {
  if (isShowing) return;  // A double tap.
  // Asking for readiness also gives the mediation a chance to start, so the flag is read
  // afterwards, just to pick the log text. Either way the player gets the popup and the action is
  // not kept.
  if (!IsRewardedAdLoaded()) {
    const bool isInitialized = MaxAdManager::Instance().IsInitialized();
    base::log::Info("{}", isInitialized ? "Rewarded ad is not ready" : "MAX mediation not initialized");
    return AdUtils::RewardedAdNotLoadedPopup();
  }
  // Stored before the show starts, so that the reward event finds it.
  rewardAction = std::move(onUserEarnedReward);
  AdManager::Instance()->RewardedAdClicked = true;
  Show();
}

bool MaxRewardedAd::IsRewardedAdLoaded() {
  return MaxAdManager::Instance().InitializeOnDemand() && IsReady();
}

void MaxRewardedAd::Destroy() {
  base::log::Debug("Destroying rewarded ad and cleaning up event listeners.");
  EndShow();
}

void MaxRewardedAd::OnRewardedAdFailedToDisplay(std::string_view message) {
  base::log::Info("Rewarded ad failed to display with error: {}", message);
  EndShow();
  LoadRewardedAd();
  AdUtils::RewardedAdNotLoadedPopup();
}

void MaxRewardedAd::OnRewardedAdHidden() {
  base::log::Debug("Rewarded ad hidden");
  // A closed rewarded ad also sets the interstitial's shown time.
  MaxAdManager::Instance().GetInterstitial().UpdateInterstitialAdShownTime(engine::Now());
  EndShow();
  LoadRewardedAd();
}

// Label and amount are merely logged; what the player gains is up to the stored action.
void MaxRewardedAd::OnRewardedAdReceivedReward(std::string_view label, int amount) {
  base::log::Debug("Rewarded ad received reward: {} amount: {}", label, amount);
  AdUtils::RunOnce(rewardAction);
}
