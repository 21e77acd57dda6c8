/*
 * Backs each getter and setter with one integer in the engine's preferences, through a small table
 * of keys and local defaults. A setter saves at once, so a value survives the end of the run and
 * serves the next one before any fetch completes. Two setters also pass the value on, to the ad
 * manager and to GameSettings.
 */
#include "ads_analytics/remote_config/remote_config_preferences.h"

#include "ads_analytics/ads/ad_manager.h"
#include "ads_analytics/ads/game_settings.h"
#include "engine/preferences.h"

namespace RemoteConfigPreferences {
namespace {

// One mirrored value, and what it reads as before the first update. Flags are stored as 1 or 0.
template <class T>
struct Mirror {
  // The key is part of the saved data. If its spelling changed, the stored value would no longer
  // be found and the local default would apply again.
  const char* key;
  T localDefault;

  T Get() const {
    const int stored = engine::prefs::GetInt(key, localDefault);
    // For a flag only 1 means true; any other stored number reads as false.
    return std::is_same_v<T, bool> ? stored == 1 : stored;
  }
  void Set(T value) const {
    engine::prefs::SetInt(key, value);
    engine::prefs::Save();
  }
};

// These defaults hold only until the first update and differ in part from
// RemoteConfigDefaultValues: the interstitial interval is 30 here but 15 there, and mediation is
// on here but off there.
constexpr Mirror<bool> kBannerAdStatus{"BANNER_AD_STATUS_KEY", true};
constexpr Mirror<bool> kInterstitialAdStatus{"INTERSTITIAL_AD_STATUS_KEY", true};
constexpr Mirror<int> kRemoteConfigRefreshTimeInHrs{"REMOTE_CONFIG_REFRESH_TIME_KEY", 4};
constexpr Mirror<int> kInterstitialAdIntervalInSecs{"INTERSTITIAL_AD_INTERVAL_KEY", 30};
constexpr Mirror<bool> kMultipleInterstitialAdStatus{"MULTIPLE_INTERSTITIAL_AD_STATUS_KEY", true};
constexpr Mirror<bool> kMaxMediationStatus{"IS_MAX_MEDIAITION_ON_KEY", true};
constexpr Mirror<bool> kGameEndLoseStreakStatus{"GAME_END_LOSE_STREAK_STATUS", true};
constexpr Mirror<int> kGameEndLoseStreakCount{"GAME_END_LOSE_STREAK_COUNT", 1};
constexpr Mirror<int> kMinimumMatchesBeforeInterstitial{"MINIMUM_MATCHES_BEFORE_INTERSTITIAL_KEY", 0};
constexpr Mirror<bool> kNotificationStatus{"NOTIFICATION_STATUS_KEY", true};

}  // namespace

bool GetBannerAdStatus() { return kBannerAdStatus.Get(); }
void SetBannerAdStatus(bool isOn) { kBannerAdStatus.Set(isOn); }

bool GetInterstitialAdStatus() { return kInterstitialAdStatus.Get(); }
void SetInterstitialAdStatus(bool isOn) { kInterstitialAdStatus.Set(isOn); }

int GetRemoteConfigRefreshTimeInHrs() { return kRemoteConfigRefreshTimeInHrs.Get(); }
void SetRemoteConfigRefreshTimeInHrs(int value) { kRemoteConfigRefreshTimeInHrs.Set(value); }

int GetInterstitialAdIntervalInSecs() { return kInterstitialAdIntervalInSecs.Get(); }
void SetInterstitialAdIntervalInSecs(int value) { kInterstitialAdIntervalInSecs.Set(value); }

bool GetMultipleInterstitialAdStatus() { return kMultipleInterstitialAdStatus.Get(); }
void SetMultipleInterstitialAdStatus(bool isOn) { kMultipleInterstitialAdStatus.Set(isOn); }

bool GetMaxMediationStatus() { return kMaxMediationStatus.Get(); }
void SetMaxMediationStatus(bool isOn) {
  kMaxMediationStatus.Set(isOn);
  // The value is stored first, so that the ad manager finds the new one if it reads it back.
  // Without an ad manager only the preference changes. The call is made even when the value is the
  // same as before.
  if (AdManager::Instance()) AdManager::Instance()->OnAdMediationStatusChange();
}

bool GetGameEndLoseStreakStatus() { return kGameEndLoseStreakStatus.Get(); }
void SetGameEndLoseStreakStatus(bool isOn) { kGameEndLoseStreakStatus.Set(isOn); }

int GetGameEndLoseStreakCount() { return kGameEndLoseStreakCount.Get(); }
void SetGameEndLoseStreakCount(int value) { kGameEndLoseStreakCount.Set(value); }

int GetMinimumMatchesBeforeInterstitial() { return kMinimumMatchesBeforeInterstitial.Get(); }
void SetMinimumMatchesBeforeInterstitial(int value) {
  kMinimumMatchesBeforeInterstitial.Set(value);
  // This copy follows the setter alone; reading the preference does not refresh it.
  GameSettings::MINIMUM_MATCHES_BEFORE_AD = value;
}

bool GetNotificationStatus() { return kNotificationStatus.Get(); }
void SetNotificationStatus(bool isOn) { kNotificationStatus.Set(isOn); }

}  // namespace RemoteConfigPreferences
