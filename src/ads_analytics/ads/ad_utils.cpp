#include "ads_analytics/ads/ad_utils.h"

#include <utility>

#include "ads_analytics/ads/game_settings.h"
#include "ads_analytics/remote_config/misc_interstitial_transtions.h"
#include "ads_analytics/remote_config/remote_config_preferences.h"
#include "core/scenes/game_scene_manager.h"
#include "core/services/sprite_atlas_manager.h"
#include "core/session/ui_data.h"
#include "core/utils/coroutine_runner.h"
#include "platform/device/device.h"
#include "ui/language/language_utils.h"
#include "ui/popups/dependency_manager.h"
#include "ui/popups/notification_manager.h"
#include "ui/widgets/safe_area.h"

namespace AdUtils {

using DataManager::UIData::playerDetails;
using platform::Consent;
using enum GameSceneManager::Scenes;

void RewardedAdNotLoadedPopup() {
  if (!UI::DependencyManager::instance) return;
  FadingFeedback::Values toast{.infoText = LanguageUtils::GetLocaleString("Rewarded_ad_loading")};
  if (const auto& atlases = SpriteAtlasManager::Instance())
    toast.iconSprite = atlases->GetSprite("Challenges", "ball_icon_white").picture;
  UI::DependencyManager::instance->ShowFadingFeedback(toast);
}

bool IsAdFree() { return playerDetails.isAdDisabled || playerDetails.lifetimeAdFreeStatus; }

bool AreBannersAllowed() {
  return !platform::Get<platform::Device>().IsIPhone() && !IsAdFree() &&
         RemoteConfigPreferences::GetBannerAdStatus();
}

bool AreInterstitialsAllowed() { return !IsAdFree() && RemoteConfigPreferences::GetInterstitialAdStatus(); }

bool HasPlayedEnoughForAds() {
  return playerDetails.totalMatchPlayed >= GameSettings::MINIMUM_MATCHES_BEFORE_AD;
}

bool IsHomeScene() { return !GameSceneManager::Instance() || GameSceneManager::IsIn(GAME_START); }

bool IsBannerScene() { return GameSceneManager::IsIn(GAME_START) || GameSceneManager::IsIn(GAME_END); }

bool IsInterstitialDue(std::string_view transitionName, std::optional<base::TimePoint> lastShown) {
  if (!transitionName.empty() && !MiscInterstitialTranstions::IsTransitionValid(transitionName)) return false;
  return !lastShown || base::SecondsBetween(*lastShown, engine::Now()) >
                           RemoteConfigPreferences::GetInterstitialAdIntervalInSecs();
}

void MakeRoomForBanner(float bannerHeightPixels) {
  if (const auto safeArea = engine::Find<SafeArea>()) safeArea->SetTransform(bannerHeightPixels);
}

void OnEverySceneChange(base::Tracked* owner, std::function<void()> action) {
  if (const auto& scenes = GameSceneManager::Instance()) scenes->OnSceneChange.Add(owner, std::move(action));
}

void UpdateConsentThen(std::function<void()> next) {
  platform::Get<Consent>().UpdateConsentInformation([next](const Consent::Error& error) {
    if (error) return base::log::Error("{}", *error);
    next();
  });
}

void ScheduleConsentForm(Consent::Done dismissed) {
  const auto show = [dismissed] {
    // The form is the service's own, so this stands in for it in the queue.
    const engine::Object turn = engine::CreateObject("ConsentTurn");
    platform::Get<Consent>().LoadAndShowConsentFormIfRequired([turn, dismissed](const Consent::Error& error) {
      turn.Destroy();
      dismissed(error);
    });
    return turn;
  };
  NotificationManager::SchedulePopup({show, NotificationPriority::P0});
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
