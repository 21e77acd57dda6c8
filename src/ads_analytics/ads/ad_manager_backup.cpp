/*
 * At an entry into the home scene, asks the chosen network to load again, and a frame later
 * updates consent if that network is not initialized. The form's dismissal then starts the network
 * through the base class.
 */
#include "ads_analytics/ads/ad_manager_backup.h"

#include "ads_analytics/ads/ad_utils.h"
#include "ads_analytics/ads/consent_steps.h"

REGISTER_BEHAVIOUR(AdManagerBackup);

void AdManagerBackup::OnAdMediationStatusChange(bool isMaxOn) {
  IsMaxMediationStatusOn = isMaxOn;
  InitializeAdMediation();
}

void AdManagerBackup::ShowPrivacyOptionForm(platform::Consent::Done onComplete) {
  ConsentSteps::ShowPrivacyOptionsReportingTwice(std::move(onComplete));
}

void AdManagerBackup::CheckAndInitializeAds() {
  if (AdUtils::IsHomeScene() && AdUtils::HasPlayedEnoughForAds()) StartRoutine(StartAfter());
}

void AdManagerBackup::OnResume() {
  // This return loads no banner either, while a click on a banner or a rewarded ad holds back just
  // the interstitial.
  if (std::exchange(fbButtonPressed, false)) return;
  GetBannerAd().LoadAd();
  if (std::exchange(BannerClicked, false) || std::exchange(RewardedAdClicked, false)) return;
  GetInterstitial().ShowInterstitialAd({}, InterstitialAdTransition::OTHER_MISC_TRANSITIONS);
}

engine::Routine AdManagerBackup::StartAfter() {
  InitializeAds();
  co_await engine::NextFrame();
  if (IsAdsInitialized()) co_return;
  ConsentSteps::UpdateConsentThen(base::WhileAlive(this, [this] { ScheduleConsentForm(); }));
}
