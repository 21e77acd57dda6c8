/*
 * Holds one rewarded ad and takes it through load, show and replacement. A show stores the reward
 * action, hooks the ad's events and raises the showing flag here and in AdManager. When the show
 * ends, the ad is dropped, both flags are lowered and the next ad is requested. While the flag is
 * up, no new load starts.
 */
#include "ads_analytics/ads/admob/rewarded_ad_mob.h"

#include "ads_analytics/ads/ad_manager.h"
#include "ads_analytics/ads/ad_utils.h"
#include "ads_analytics/ads/admob/ad_mob_ad_manager.h"
#include "ads_analytics/ads/admob/ad_mob_revenue.h"
#include "ads_analytics/ads/game_settings.h"
#include "ads_analytics/analytics/ad_events.h"
#include "base/log.h"
#include "engine/time.h"
#include "platform/device/device.h"

namespace AdMob_Ads {

using namespace FirebaseUtilsUI::AdEvents;

void RewardedAdMob::LoadRewardedAd() {
  if (isShowing || IsRewardedAdLoaded()) return;
  rewardedAd.reset();  // One that has expired would otherwise block its own replacement.
  if (!AdMobAdManager::Instance().InitializeOnDemand()) return;

  const bool isIPhone = platform::Get<platform::Device>().IsIPhone();
  platform::Get<platform::MobileAds>().LoadRewarded(
      platform::Setting(isIPhone ? GameSettings::REWARDED_AD_ID_IOS : GameSettings::REWARDED_AD_ID),
      base::WhileAlive(this, &RewardedAdMob::OnLoaded));
}

void RewardedAdMob::ShowRewardedAd(std::function<void()> onUserEarnedReward) {
  if (isShowing) return;  // A double tap.
  if (!IsRewardedAdLoaded()) {
    // The first text means that an ad is held but cannot be shown, the second that there is none.
    base::log::Info("{}", rewardedAd ? "Can not Show Ad" : "Loading Rewarded Ad called");
    LoadRewardedAd();
    return AdUtils::RewardedAdNotLoadedPopup();
  }
  // Replaces an action left over from an earlier ad that closed without earning its reward.
  rewardAction = std::move(onUserEarnedReward);
  RegisterEventHandler(*rewardedAd);
  AdManager::Instance()->RewardedAdClicked = true;
  // Marked first: the ad may report a failed show before the call returns.
  AdManager::Instance()->IsFullScreenAdShowing = isShowing = true;
  rewardedAd->Show();
}

void RewardedAdMob::Destroy() {
  rewardedAd.reset();
  // AdManager's flag is shared with other full-screen ads, so it is lowered only when this wrapper
  // has a show of its own to end.
  if (isShowing) AdManager::Instance()->IsFullScreenAdShowing = isShowing = false;
}

void RewardedAdMob::OnLoaded(std::unique_ptr<platform::FullScreenAd> ad, std::string_view error) {
  if (!ad) return base::log::Info("Rewarded ad failed to load an ad with error : {}", error);
  base::log::Debug("Rewarded ad loaded with response : {}", ad->AdSourceName());
  RewardedAdEvent(AdStatus::LOADED);
  // A late answer to an earlier request must not replace the ad that the player is watching.
  if (!isShowing) rewardedAd = std::move(ad);
}

void RewardedAdMob::RegisterEventHandler(platform::FullScreenAd& ad) {
  ad.paid.Add(this, [&ad](const platform::AdValue& value) { TrackFullScreenRevenue(ad, value); });
  ad.fullScreenContentOpened.Add(this, [] { RewardedAdEvent(AdStatus::OPENED); });
  ad.impressionRecorded.Add(this, [] { RewardedAdEvent(AdStatus::IMPRESSION); });
  ad.clicked.Add(this, [] { RewardedAdEvent(AdStatus::CLICKED); });
  // The action hangs on this event and not on the close, so an ad that closes without it gives no
  // reward.
  ad.userEarnedReward.Add(this, [this] { AdUtils::RunOnce(rewardAction); });
  ad.fullScreenContentClosed.Add(this, [this] {
    RewardedAdEvent(AdStatus::CLOSED);
    DestroyRewardedAdAndLoad();
    // Moves the interstitials' shown time to this moment, so a rewarded ad counts there like an
    // interstitial.
    AdManager::Instance()->GetInterstitial().UpdateInterstitialAdShownTime(engine::Now());
  });
  ad.fullScreenContentFailed.Add(this, [this] {
    RewardedAdEvent(AdStatus::FAILED_TO_OPEN);
    // Not from inside the ad's own report, since this destroys the ad.
    AdUtils::RunAfter(0, base::WhileAlive(this, [this] {
                        DestroyRewardedAdAndLoad();
                        AdUtils::RewardedAdNotLoadedPopup();
                      }));
  });
}

void RewardedAdMob::DestroyRewardedAdAndLoad() {
  // Destroy has to come first: it clears isShowing and the old ad, either of which could make
  // LoadRewardedAd return early.
  Destroy();
  LoadRewardedAd();
}

}  // namespace AdMob_Ads
