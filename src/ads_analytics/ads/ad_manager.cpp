/*
 * Leads from an entry into the home scene to a running ad network: CheckAndInitializeAds updates
 * the consent information, a form follows if one is available, and EndConsentCheck records the
 * outcome and calls InitializeAdMediation. IsMaxMediationStatusOn decides which network the
 * getters and the start-up calls reach. isAdsInitializing spans the whole consent check, so that a
 * second one does not start beside it. Pausing the app takes the banner down; resuming on a banner
 * screen loads it again and may show an interstitial.
 */
#include "ads_analytics/ads/ad_manager.h"

#include "ads_analytics/ads/ad_utils.h"
#include "ads_analytics/ads/admob/ad_mob_ad_manager.h"
#include "ads_analytics/ads/consent_steps.h"
#include "ads_analytics/ads/max/max_ad_manager.h"
#include "ads_analytics/remote_config/misc_interstitial_transtions.h"
#include "ads_analytics/remote_config/remote_config_preferences.h"
#include "core/records/ui_constants.h"
#include "engine/preferences.h"

namespace {

using platform::Consent;

constexpr char LoseStreakKey[] = "LoseStreak";

AdNetwork& Network(bool isMax) {
  if (isMax) return MaxAdManager::Instance();
  return AdMob_Ads::AdMobAdManager::Instance();
}

void StoreLoseStreak(int losses) {
  engine::prefs::SetInt(LoseStreakKey, losses);
  engine::prefs::Save();
}

}  // namespace

REGISTER_BEHAVIOUR(AdManager);

IBannerAdCalls& AdManager::GetBannerAd() { return Network(IsMaxMediationStatusOn).GetBannerAd(); }
IInterstitialAdCalls& AdManager::GetInterstitial() {
  return Network(IsMaxMediationStatusOn).GetInterstitial();
}
IRewardedAdCalls& AdManager::GetRewardedAd() { return Network(IsMaxMediationStatusOn).GetRewardedAd(); }

void AdManager::UpdateLoseStreakForAds() { StoreLoseStreak(engine::prefs::GetInt(LoseStreakKey) + 1); }

// With the streak rule off, the answer is yes. With it on and a count of 3, it is no after one or
// two losses and yes from the third on, until ResetLoseStreak sets the count back to 0.
bool AdManager::CanShowAdBasedOnLoseStreak() const {
  return !RemoteConfigPreferences::GetGameEndLoseStreakStatus() ||
         engine::prefs::GetInt(LoseStreakKey) >= RemoteConfigPreferences::GetGameEndLoseStreakCount();
}

void AdManager::ResetLoseStreak() { StoreLoseStreak(0); }

// AdNetwork::Initialize asks this first. It stays false until a consent check has passed, and a
// later check that fails makes it false again.
bool AdManager::CanRequestAds() const {
  return hasConsentCheckPassed && platform::Get<Consent>().CanRequestAds();
}

// Loading and showing can each fail. A load error is reported at once and no form is shown;
// otherwise onComplete waits for the outcome of the second step.
void AdManager::ShowPrivacyOptionForm(Consent::Done onComplete) {
  platform::Get<Consent>().LoadConsentForm([onComplete](const Consent::Error& loadError) {
    if (loadError) {
      base::log::Error("Error loading privacy options form: {}", *loadError);
      return onComplete(loadError);
    }
    platform::Get<Consent>().ShowPrivacyOptionsForm([onComplete](const Consent::Error& showError) {
      if (showError) base::log::Error("Error showing privacy options form: {}", *showError);
      onComplete(showError);
    });
  });
}

void AdManager::OnAdMediationStatusChange() {
  const bool isMaxOn = RemoteConfigPreferences::GetMaxMediationStatus();
  if (isMaxOn == IsMaxMediationStatusOn) {
    return base::log::Debug("No change in mediation status, skipping reinitialization.");
  }
  // Set before the new network starts, so the getters hand out its wrappers from here on, even
  // while the old one is still busy.
  IsMaxMediationStatusOn = isMaxOn;
  base::log::Debug("Switching mediation. Initializing the selected mediation SDK.");
  // A consent check that is under way ends by starting whichever network is chosen then.
  if (!isAdsInitializing) InitializeAdMediation();
}

void AdManager::InitializeAdMediation() {
  // AdNetwork::Initialize gives up silently while its rival is busy, so the wait is done here,
  // with another try on the next frame. The flag is read afresh at each try, so a switch back
  // during the wait is honoured.
  if (!Network(!IsMaxMediationStatusOn).IsBusy()) return Network(IsMaxMediationStatusOn).Initialize();
  // Left running, the old network would keep a banner up that no change of scene takes away.
  AdUtils::RunAfter(0, base::WhileAlive(this, &AdManager::InitializeAdMediation));
}

bool AdManager::IsAdsInitialized() const { return Network(IsMaxMediationStatusOn).IsInitialized(); }

void AdManager::InitializeAds() { Network(IsMaxMediationStatusOn).InitializeAds(); }

void AdManager::LoadedAdaptiveBanner(float bannerHeightPixels) {
  AdUtils::MakeRoomForBanner(bannerHeightPixels);
}

// Starting the network again at every entry is what brings the banner back after a change of scene.
void AdManager::CheckAndInitializeAds() {
  if (!AdUtils::IsHomeScene() || isAdsInitializing) return;
  isAdsInitializing = true;
  platform::Get<Consent>().UpdateConsentInformation(base::WhileAlive(this, &AdManager::OnConsentInfoUpdated));
}

void AdManager::OnResume() {
  base::log::Debug("Resuming app, loading banner ad and showing interstitial ad.");
  GetBannerAd().LoadAd();
  // The four flags are cleared together, so a banner click and a button press before the same
  // return spare one interstitial, not two.
  if (fbButtonPressed || BannerClicked || RewardedAdClicked || IsInterstitialAdShowing) {
    fbButtonPressed = BannerClicked = RewardedAdClicked = IsInterstitialAdShowing = false;
    return;
  }
  GetInterstitial().ShowInterstitialAd({}, InterstitialAdTransition::OTHER_MISC_TRANSITIONS,
                                       MiscInterstitialTranstions::APP_FG_BG_TRANSITION);
}

void AdManager::ScheduleConsentForm() {
  isConsentFormShowing = true;
  ConsentSteps::ScheduleConsentForm(base::WhileAlive(this, &AdManager::OnConsentFormDismissed));
}

void AdManager::OnCreate() {
  Singleton::OnCreate();
  IsMaxMediationStatusOn = RemoteConfigPreferences::GetMaxMediationStatus();
}

void AdManager::OnStart() {
  CheckAndInitializeAds();
  if (!UIConstants::adsInitilised) AdUtils::OnEverySceneChange(this, [this] { CheckAndInitializeAds(); });
}

void AdManager::OnPause(bool paused) {
  if (paused) {
    base::log::Debug("App paused, destroying banner ad.");
    GetBannerAd().DestroyBannerView();
  } else if (AdUtils::IsBannerScene()) {
    OnResume();
  }
}

void AdManager::OnConsentInfoUpdated(const Consent::Error& consentError) {
  if (consentError) {
    base::log::Error("Consent info update error: {}", *consentError);
    EndConsentCheck(false);
  } else if (isConsentFormShowing) {
    base::log::Warning("Consent form is already showing, skipping reinitialization.");
    isAdsInitializing = false;
  } else if (platform::Get<Consent>().IsConsentFormAvailable()) {
    ScheduleConsentForm();
  } else {
    EndConsentCheck(true);
  }
}

void AdManager::OnConsentFormDismissed(const Consent::Error& formError) {
  isConsentFormShowing = false;
  if (formError) {
    base::log::Error("Consent form error: {}", *formError);
  } else {
    canShowPrivacyButton = platform::Get<Consent>().IsPrivacyOptionsRequired();
  }
  EndConsentCheck(!formError);
}

// The result must be stored before the last call, because the network asks CanRequestAds as it
// starts. A failed check takes the same path and is stopped there.
void AdManager::EndConsentCheck(bool passed) {
  isAdsInitializing = false;
  hasConsentCheckPassed = passed;
  InitializeAdMediation();
}
