#pragma once

#include "ads_analytics/ads/ad_calls.h"
#include "core/utils/singleton.h"
#include "platform/ads/consent.h"

// The one way to ads. At each entry into the home screen it checks the player's consent and then starts the
// network that the remote configuration has chosen.
//
//   AdManager::Instance()->GetRewardedAd().ShowRewardedAd(base::WhileAlive(this, &Lives::Refill));
class AdManager : public Singleton<AdManager> {
 public:
  // The wrappers of the chosen network. Ask anew each time: a change of network drops the old ones.
  IBannerAdCalls& GetBannerAd();
  IInterstitialAdCalls& GetInterstitial();
  IRewardedAdCalls& GetRewardedAd();

  // After a loss: count it, then ask whether an interstitial may follow. Wins do not end the streak.
  void UpdateLoseStreakForAds();
  bool CanShowAdBasedOnLoseStreak() const;
  void ResetLoseStreak();

  // No network starts until this holds.
  bool CanRequestAds() const;
  bool CanShowPrivacyButton() const { return canShowPrivacyButton; }
  virtual void ShowPrivacyOptionForm(platform::Consent::Done onComplete);

  void OnAdMediationStatusChange();
  void InitializeAdMediation();
  bool IsAdsInitialized() const;
  // Has the chosen network make its first loads again.
  void InitializeAds();
  // Makes room for a banner that has come up.
  void LoadedAdaptiveBanner(float bannerHeightPixels);

  bool IsFullScreenAdShowing = false;

  // Set by whatever sends the player out of the app, so that no interstitial greets his return.
  bool fbButtonPressed = false;
  bool BannerClicked = false;
  bool RewardedAdClicked = false;
  bool IsInterstitialAdShowing = false;

 protected:
  virtual void CheckAndInitializeAds();
  // On the home or the result screen.
  virtual void OnResume();

  void ScheduleConsentForm();

  bool IsMaxMediationStatusOn = false;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnPause(bool paused) override;

  void OnConsentInfoUpdated(const platform::Consent::Error& consentError);
  void OnConsentFormDismissed(const platform::Consent::Error& formError);
  void EndConsentCheck(bool passed);

  bool isAdsInitializing = false;
  bool isConsentFormShowing = false;
  bool hasConsentCheckPassed = false;
  bool canShowPrivacyButton = false;
};
