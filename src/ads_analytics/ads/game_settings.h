#pragma once

#include <string>

#include "platform/settings.h"

// How ads are set up.
namespace GameSettings {

// The settings that hold AdMob's ad unit ids.
inline constexpr char INTERSTIAL_ANDROID_GAME_END_ID[] = "admob_interstitial_game_end_id";
inline constexpr char INTERSTIAL_ANDROID_COMMON_ID[] = "admob_interstitial_common_id";
inline constexpr char REWARDED_AD_ID[] = "admob_rewarded_id";
inline constexpr char INTERSTIAL_IOS_GAME_END_ID[] = "admob_ios_interstitial_game_end_id";
inline constexpr char INTERSTIAL_IOS_COMMON_ID[] = "admob_ios_interstitial_common_id";
inline constexpr char REWARDED_AD_ID_IOS[] = "admob_ios_rewarded_id";
inline constexpr char BANNER_AD_ID[] = "admob_banner_id";

// The remote configuration replaces this in each run.
inline int MINIMUM_MATCHES_BEFORE_AD = 1;

}  // namespace GameSettings

// MAX's key and ad unit ids.
namespace MaxAdConstants {

inline const std::string& SdkKey() { return platform::Setting("max_sdk_key"); }
inline const std::string& RewardedAdUnitId() { return platform::Setting("max_rewarded_id"); }
inline const std::string& InterstitialAdUnitId() { return platform::Setting("max_interstitial_id"); }
inline const std::string& BannerAdUnitId() { return platform::Setting("max_banner_id"); }

}  // namespace MaxAdConstants
