/*
 * Decides whether ads may appear, from the player's details, the remote configuration and the
 * current scene, and runs delayed actions for the ad code. The checks keep no state here, so an
 * answer holds for the moment of the call.
 */
#include "ads_analytics/ads/ad_utils.h"

#include <utility>

#include "ads_analytics/ads/game_settings.h"
#include "ads_analytics/remote_config/misc_interstitial_transtions.h"
#include "ads_analytics/remote_config/remote_config_preferences.h"
#include "core/scenes/game_scene_manager.h"
#include "core/session/ui_data.h"
#include "core/utils/coroutine_runner.h"
#include "platform/device/device.h"
#include "ui/language/language_utils.h"
#include "ui/popups/ball_toast.h"
#include "ui/widgets/safe_area.h"

namespace AdUtils {

using DataManager::UIData::playerDetails;
using enum GameSceneManager::Scenes;

void RewardedAdNotLoadedPopup() { ShowBallToast(LanguageUtils::GetLocaleString("Rewarded_ad_loading")); }

bool IsAdFree() { return playerDetails.isAdDisabled || playerDetails.lifetimeAdFreeStatus; }

// An iPhone gets no banner, whatever the settings say.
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

// An empty name skips the transition check, and without an earlier ad there is no interval to wait
// for. The interval must be exceeded: at 60 seconds, an ad shown 60 seconds ago still blocks the
// next.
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

// The timer runs on the CoroutineRunner and not on the caller, so an action that uses an object
// which may go first needs base::WhileAlive.
void RunAfter(float seconds, std::function<void()> action) {
  engine::AfterRealSeconds(CoroutineRunner::Instance().Get(), seconds, std::move(action));
}

// Emptying first means that an action which comes back here through the same variable does not run
// again.
void RunOnce(std::function<void()>& action) {
  if (const auto taken = std::exchange(action, {})) taken();
}

}  // namespace AdUtils
