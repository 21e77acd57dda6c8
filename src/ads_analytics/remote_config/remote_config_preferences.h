#pragma once

// The remote values as they were last applied on this device. The game reads these, never the service.
namespace RemoteConfigPreferences {

bool GetBannerAdStatus();
void SetBannerAdStatus(bool isOn);
bool GetInterstitialAdStatus();
void SetInterstitialAdStatus(bool isOn);

// How long a fetch stays fresh.
int GetRemoteConfigRefreshTimeInHrs();
void SetRemoteConfigRefreshTimeInHrs(int value);

// The least time between two interstitials.
int GetInterstitialAdIntervalInSecs();
void SetInterstitialAdIntervalInSecs(int value);

// Each group of transitions has an ad unit of its own.
bool GetMultipleInterstitialAdStatus();
void SetMultipleInterstitialAdStatus(bool isOn);

// MAX serves the ads, and not AdMob. Setting it tells the ad manager.
bool GetMaxMediationStatus();
void SetMaxMediationStatus(bool isOn);

// A loss is followed by an interstitial only after so many losses.
bool GetGameEndLoseStreakStatus();
void SetGameEndLoseStreakStatus(bool isOn);
int GetGameEndLoseStreakCount();
void SetGameEndLoseStreakCount(int value);

// Setting it also sets GameSettings::MINIMUM_MATCHES_BEFORE_AD, which is what the ads read.
int GetMinimumMatchesBeforeInterstitial();
void SetMinimumMatchesBeforeInterstitial(int value);

// Local notifications are scheduled at all.
bool GetNotificationStatus();
void SetNotificationStatus(bool isOn);

}  // namespace RemoteConfigPreferences
