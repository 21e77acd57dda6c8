/*
 * Keeps a pool of interstitials by transition group and shows one at a time. ShowAd takes an ad
 * out of its model into showing, which holds the ad, the caller's callback and the owner of the
 * event subscriptions until the show ends. The closed and failed events lead to Finish, which
 * refills the model if needed and runs the callback; Destroy ends a show early and empties the
 * pool. interstialShownTime is the start of the least interval between ads.
 */
#include "ads_analytics/ads/admob/interstitial_ad_manager.h"

#include "ads_analytics/ads/ad_manager.h"
#include "ads_analytics/ads/ad_utils.h"
#include "ads_analytics/ads/admob/ad_mob_revenue.h"
#include "ads_analytics/ads/game_settings.h"
#include "ads_analytics/analytics/ad_events.h"
#include "ads_analytics/remote_config/remote_config_preferences.h"
#include "base/log.h"
#include "engine/time.h"
#include "platform/device/device.h"

namespace AdMob_Ads::Interstitial_Ads {
namespace {

using namespace FirebaseUtilsUI::AdEvents;
using enum InterstitialAdTransition;

constexpr std::pair<InterstitialAdTransition, std::string_view> kGroups[] = {
    {GAME_AND_PRACTICE_END_TRANSITIONS, "GAME_AND_PRACTICE_END_TRANSITIONS"},
    {OTHER_MISC_TRANSITIONS, "OTHER_MISC_TRANSITIONS"},
    {ALL_TRANSITIONS, "ALL_TRANSITIONS"},
};

// Whether the pool keeps an ad for this group.
bool GetStatusTransitionWise(InterstitialAdTransition group) {
  // With multiple ads switched on, this is true for the two separate groups and false for
  // ALL_TRANSITIONS; switched off, it is the other way round. For ALL_TRANSITIONS with the switch
  // on, true != true gives false.
  return RemoteConfigPreferences::GetMultipleInterstitialAdStatus() != (group == ALL_TRANSITIONS);
}

const std::string& GetAdIdForTransition(InterstitialAdTransition group) {
  using namespace GameSettings;
  // ALL_TRANSITIONS falls on the game-end side, so the shared ad uses that id.
  const bool isCommon = group == OTHER_MISC_TRANSITIONS;
  if (platform::Get<platform::Device>().IsIPhone()) {
    return platform::Setting(isCommon ? INTERSTIAL_IOS_COMMON_ID : INTERSTIAL_IOS_GAME_END_ID);
  }
  return platform::Setting(isCommon ? INTERSTIAL_ANDROID_COMMON_ID : INTERSTIAL_ANDROID_GAME_END_ID);
}

}  // namespace

InterstitialAdManager& InterstitialAdManager::Instance() {
  static InterstitialAdManager instance;
  return instance;
}

void InterstitialAdManager::checkExpiryAndLoadInterstitial() {
  for (const auto& [group, name] : kGroups) {
    if (!GetStatusTransitionWise(group)) continue;
    // An existing model stays as it is, so a second call does not throw away an ad that is still
    // good.
    const auto [place, isNew] = adModels.try_emplace(group, GetAdIdForTransition(group));
    InterstitialAdModel& model = place->second;
    if (isNew) {
      base::log::Debug("Loading new ad for transition: {}, Ad unit id: {}", name, model.AdUnitID());
    } else if (model.NeedsLoad()) {
      model.LoadInterstitialAd();
      base::log::Debug("Reloading expired ad for transition: {}, Ad unit id: {}", name, model.AdUnitID());
    }
  }
}

void InterstitialAdManager::ShowAd(std::function<void()> callBack, InterstitialAdTransition transition,
                                   std::string_view transitionName) {
  // Each refusal in this method still runs the callback, since the caller may be waiting for it to
  // move on.
  if (showing || !AdUtils::IsInterstitialDue(transitionName, interstialShownTime))
    return AdUtils::RunOnce(callBack);

  const auto place = adModels.find(
      RemoteConfigPreferences::GetMultipleInterstitialAdStatus() ? transition : ALL_TRANSITIONS);
  if (place == adModels.end()) {
    checkExpiryAndLoadInterstitial();
    return AdUtils::RunOnce(callBack);
  }
  auto ad = place->second.TakeIfValid();
  if (!ad) return AdUtils::RunOnce(callBack);

  showing.emplace();
  showing->ad = std::move(ad);
  showing->adModel = &place->second;
  showing->callBack = std::move(callBack);
  RegisterEventHandlers();
  // Marked first: the ad may report a failed show before the call returns.
  AdManager::Instance()->IsFullScreenAdShowing = true;
  showing->ad->Show();
}

void InterstitialAdManager::Destroy() {
  if (showing) {
    // Not from here: the caller's next step may ask for ads, and the networks are in the middle of changing
    // over.
    if (auto callBack = EndShow()) AdUtils::RunAfter(0, std::move(callBack));
  }
  // Cleared after the show has ended, since showing->adModel points into this map.
  adModels.clear();
  // With no time stored, the next interstitial is due without waiting.
  interstialShownTime.reset();
  base::log::Debug("InterstitialAdManager destroyed and all interstitial ads cleaned up.");
}

// The subscriptions and delayed steps are tied to the Showing object. Once Destroy has ended the
// show, a pending close or failure does nothing, and the callback is not run twice.
void InterstitialAdManager::RegisterEventHandlers() {
  Showing* const show = &*showing;
  platform::FullScreenAd& ad = *show->ad;
  ad.paid.Add(show, [&ad](const platform::AdValue& value) { TrackFullScreenRevenue(ad, value); });
  ad.fullScreenContentOpened.Add(show, [] { InterstitialAddEvent(AdStatus::OPENED); });
  ad.impressionRecorded.Add(show, [] {
    InterstitialAddEvent(AdStatus::IMPRESSION);
    // Makes the next AdManager::OnResume skip its interstitial. A show that fails before any
    // impression leaves the flag alone.
    AdManager::Instance()->IsInterstitialAdShowing = true;
    base::log::Debug("Admob Interstitial ad displayed");
  });
  ad.clicked.Add(show, [] { InterstitialAddEvent(AdStatus::CLICKED); });
  ad.fullScreenContentClosed.Add(show, [this, show] {
    AdUtils::RunAfter(AdUtils::kResumeSeconds, base::WhileAlive(show, [this] { PerformActionOnAdClosed(); }));
  });
  ad.fullScreenContentFailed.Add(show, [this, show](std::string_view message) {
    InterstitialAddEvent(AdStatus::FAILED_TO_OPEN, message);
    // Not from inside the ad's own report, since finishing destroys the ad.
    AdUtils::RunAfter(0, base::WhileAlive(show, [this] { Finish(); }));
  });
}

void InterstitialAdManager::PerformActionOnAdClosed() {
  base::log::Debug("Admob Interstitial ad closed");
  InterstitialAddEvent(AdStatus::CLOSED);
  // The interval counts from the closing, not the opening. A failed show goes to Finish directly
  // and does not restart it.
  interstialShownTime = engine::Now();
  Finish();
}

void InterstitialAdManager::Finish() {
  // Must come before EndShow, which destroys the object that holds the pointer to the model.
  if (showing->adModel->NeedsLoad()) showing->adModel->LoadInterstitialAd();
  // The callback runs last, when showing is empty again, so a request for another ad from inside
  // it is not refused as a second show.
  if (const auto callBack = EndShow()) callBack();
}

std::function<void()> InterstitialAdManager::EndShow() {
  auto callBack = std::move(showing->callBack);
  showing.reset();
  AdManager::Instance()->IsFullScreenAdShowing = false;
  return callBack;
}

}  // namespace AdMob_Ads::Interstitial_Ads
