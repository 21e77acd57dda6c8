#include "ads_analytics/ads/ad_utils.h"

#include <utility>

#include "ads_analytics/ads/game_settings.h"
#include "ads_analytics/remote_config/misc_interstitial_transtions.h"
#include "ads_analytics/remote_config/remote_config_preferences.h"
#include "core/session/ui_data.h"
#include "core/utils/coroutine_runner.h"
#include "engine/scenes.h"
#include "platform/device/device.h"

namespace AdUtils {

using DataManager::UIData::playerDetails;
using platform::Consent;

void RewardedAdNotLoadedPopup() { base::log::Info("No rewarded ad is ready"); }

bool IsAdFree() { return playerDetails.isAdDisabled || playerDetails.lifetimeAdFreeStatus; }

bool AreBannersAllowed() {
  return !platform::Get<platform::Device>().IsIPhone() && !IsAdFree() &&
         RemoteConfigPreferences::GetBannerAdStatus();
}

bool AreInterstitialsAllowed() { return !IsAdFree() && RemoteConfigPreferences::GetInterstitialAdStatus(); }

bool HasPlayedEnoughForAds() {
  return playerDetails.totalMatchPlayed >= GameSettings::MINIMUM_MATCHES_BEFORE_AD;
}

bool IsHomeScene() { return engine::IsSceneLoaded("GAME_START"); }

bool IsBannerScene() { return IsHomeScene() || engine::IsSceneLoaded("GAME_END"); }

bool IsInterstitialDue(std::string_view transitionName, std::optional<base::TimePoint> lastShown) {
  if (!transitionName.empty() && !MiscInterstitialTranstions::IsTransitionValid(transitionName)) return false;
  return !lastShown || base::SecondsBetween(*lastShown, engine::Now()) >
                           RemoteConfigPreferences::GetInterstitialAdIntervalInSecs();
}

void MakeRoomForBanner(float) {}

void OnEverySceneChange(base::Tracked*, std::function<void()>) {}

void UpdateConsentThen(std::function<void()> next) {
  platform::Get<Consent>().UpdateConsentInformation([next](const Consent::Error& error) {
    if (error) return base::log::Error("{}", *error);
    next();
  });
}

void ScheduleConsentForm(Consent::Done dismissed) {
  platform::Get<Consent>().LoadAndShowConsentFormIfRequired(std::move(dismissed));
}

void ShowPrivacyOptionsReportingTwice(Consent::Done onComplete) {
  platform::Get<Consent>().LoadConsentForm([onComplete](const Consent::Error& error) {
    if (error) {
      base::log::Error("Error: {}", *error);
    } else {
      platform::Get<Consent>().ShowPrivacyOptionsForm(onComplete);
    }
    onComplete(error);
  });
}

void RunAfter(float seconds, std::function<void()> action) {
  engine::AfterRealSeconds(CoroutineRunner::Instance().Get(), seconds, std::move(action));
}

void RunOnce(std::function<void()>& action) {
  if (const auto taken = std::exchange(action, {})) taken();
}

}  // namespace AdUtils
