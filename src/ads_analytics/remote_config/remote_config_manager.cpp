/*
 * Carries the remote configuration from the service into the game in a chain of callbacks: set the
 * defaults, fetch, activate, then copy. The copying goes through the main thread dispatcher and
 * ends in RemoteConfigPreferences, except for the transitions, which go to the list in
 * MiscInterstitialTranstions. Two of the values are hand-written strings of entries separated by
 * semicolons, and these are parsed here.
 */
#include "ads_analytics/remote_config/remote_config_manager.h"

#include <algorithm>
#include <iterator>

#include "ads_analytics/remote_config/misc_interstitial_transtions.h"
#include "ads_analytics/remote_config/remote_config_keys.h"
#include "ads_analytics/remote_config/remote_config_preferences.h"
#include "base/log.h"
#include "base/text.h"
#include "core/utils/main_thread_dispatcher.h"

using namespace RemoteConfigKeys;

platform::RemoteConfig::Values RemoteConfigDefaultValues::GetDefaults() {
  return {
      {BANNER_AD_STATUS, true},
      {INTERSTITIAL_AD_STATUS, true},
      {REMOTE_CONFIG_REFRESH_TIME_IN_HOURS, 0},
      {INTERSTITIAL_AD_INTERVAL_IN_SECS, 15},
      {MULTIPLE_INTERSTITIAL_AD_STATUS, true},
      {IS_MAX_MEDIATION_ON, false},
      {GAME_END_LOSE_STREAK_STATUS, "Status = false; count = 2"},
      {MINIMUM_MATCHES_BEFORE_INTERSTITIAL, 1},
      {MISCELLENOUS_TRANSITION_STATUS,
       "Leader = 0; Customise = 0; Bag_open = 1; App_FG_BG_Transition = 1; Season_Spin = 1"},
      {NOTIFICATION_STATUS, true},
  };
}

namespace RemoteConfigManager {
namespace {

using platform::RemoteConfig;
using namespace RemoteConfigPreferences;

// The values are typed by hand in a console, so only their digits count.
std::optional<int> DigitsOf(std::string_view text) {
  // "count = 2" gives 2. Signs and points are dropped as well, so "-1" gives 1 and "1.5" gives 15.
  std::string digits;
  std::ranges::copy_if(text, std::back_inserter(digits), [](char c) { return c >= '0' && c <= '9'; });
  return base::ParseNumber<int>(digits);
}

void SetUpGameEndLoseStreakStatus(const RemoteConfig& config) {
  const std::string text = config.GetString(GAME_END_LOSE_STREAK_STATUS);
  base::log::Debug("Game End Lose Streak Status: {}", text);
  const auto pieces = base::Split(text, ';');
  // A text without a semicolon changes nothing, and the earlier status and count stay.
  if (pieces.size() < 2) return;

  // Position decides: the status comes first and the count second. The search is for lower-case
  // "true", and whatever lacks it switches the streak off. The status is stored before the count
  // is parsed, so an unreadable count leaves the old count beside the new status.
  SetGameEndLoseStreakStatus(pieces[0].find("true") != std::string_view::npos);
  if (const auto count = DigitsOf(pieces[1])) {
    SetGameEndLoseStreakCount(*count);
  } else {
    base::log::Error("Failed to parse integer values from the game end lose streak status.");
  }
}

void HandleTransitionEntry(std::string_view entry) {
  const auto number = DigitsOf(entry);
  if (!number) return base::log::Error("Failed to parse digits from entry: {}", entry);
  // Both 0 and 1 pass, for off and on. An entry with a higher number is dropped, and since the
  // list was emptied beforehand, its transition stays off.
  if (*number > 1)
    return base::log::Error("Entry does not indicate a valid transition (value != 1): {}", entry);

  for (const std::string_view name : MiscInterstitialTranstions::ALL_TRANSITIONS) {
    // The name may stand anywhere in the entry and in any case. What is passed on is the
    // constant's own spelling, because IsTransitionValid compares exactly.
    if (base::ToLower(entry).find(base::ToLower(name)) == std::string::npos) continue;
    MiscInterstitialTranstions::UpdateValidTransitions(name, *number == 1);
    break;
  }
  base::log::Debug("Processed valid transition for entry: {}", entry);
}

void HandleValidTransitions(const RemoteConfig& config) {
  const std::string text = config.GetString(MISCELLENOUS_TRANSITION_STATUS);
  base::log::Debug("Transition Status: {}", text);
  if (text.empty()) return;

  // The text replaces the whole list, so a transition that it does not mention is off. The default
  // text leaves Bag_open, App_FG_BG_Transition and Season_Spin. An empty text returns above and
  // keeps the list as it was.
  MiscInterstitialTranstions::ResetValidTransitions();
  for (const std::string_view entry : base::Split(text, ';')) {
    if (!entry.empty()) HandleTransitionEntry(entry);
  }
}

void UpdatePreferences() {
  const auto& config = platform::Get<RemoteConfig>();
  const auto number = [&](const char* key) { return static_cast<int>(config.GetLong(key)); };
  // One try block spans all the values: those set before an exception stay set, and those after it
  // keep what they had.
  try {
    SetBannerAdStatus(config.GetBoolean(BANNER_AD_STATUS));
    SetInterstitialAdStatus(config.GetBoolean(INTERSTITIAL_AD_STATUS));
    SetRemoteConfigRefreshTimeInHrs(number(REMOTE_CONFIG_REFRESH_TIME_IN_HOURS));
    SetInterstitialAdIntervalInSecs(number(INTERSTITIAL_AD_INTERVAL_IN_SECS));
    SetMultipleInterstitialAdStatus(config.GetBoolean(MULTIPLE_INTERSTITIAL_AD_STATUS));
    SetMaxMediationStatus(config.GetBoolean(IS_MAX_MEDIATION_ON));
    SetUpGameEndLoseStreakStatus(config);
    SetMinimumMatchesBeforeInterstitial(number(MINIMUM_MATCHES_BEFORE_INTERSTITIAL));
    SetNotificationStatus(config.GetBoolean(NOTIFICATION_STATUS));
    HandleValidTransitions(config);
  } catch (const std::exception& error) {
    base::log::Error("Crash while setting values: {}", error.what());
  }
}

void OnFetchComplete(const std::function<void()>& onComplete) {
  base::log::Debug("Remote Config activated.");
  // The copying is queued, while onComplete is called right here, so a callback that reads
  // RemoteConfigPreferences may still see the previous values.
  MainThreadDispatcher::Instance().Enqueue(UpdatePreferences);
  if (onComplete) onComplete();
}

void FetchDataIfNeeded(const std::function<void()>& onComplete) {
  // The interval is the one applied by an earlier update, or 4 hours before there was one. A new
  // interval therefore counts from the next fetch on.
  platform::Get<RemoteConfig>().Fetch(std::chrono::hours(GetRemoteConfigRefreshTimeInHrs()), [onComplete] {
    platform::Get<RemoteConfig>().Activate([onComplete] { OnFetchComplete(onComplete); });
  });
}

}  // namespace

void InitializeRemoteConfig(std::function<void()> onComplete) {
  platform::Get<RemoteConfig>().SetDefaults(RemoteConfigDefaultValues::GetDefaults(), [onComplete] {
    base::log::Debug("Remote Config defaults set.");
    FetchDataIfNeeded(onComplete);
  });
}

}  // namespace RemoteConfigManager
