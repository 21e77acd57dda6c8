/*
 * When startsAds is set, takes AdMob from consent to loaded ads: an entry into the home scene
 * leads to the consent update, the form, the SDK start and LoadAds. UIConstants::adsInitilised
 * records that the SDK has started, so that later entries go straight to loading.
 */
#include "ads_analytics/ads/admob/ad_mob.h"

#include "ads_analytics/ads/ad_utils.h"
#include "ads_analytics/ads/consent_steps.h"
#include "core/records/ui_constants.h"

namespace AdMob_Ads {

REGISTER_BEHAVIOUR(AdMob);

void AdMob::ShowPrivacyOptionForm(platform::Consent::Done onComplete) {
  ConsentSteps::ShowPrivacyOptionsReportingTwice(std::move(onComplete));
}

void AdMob::LoadedAdaptiveBanner(float bannerHeightPixels) { AdUtils::MakeRoomForBanner(bannerHeightPixels); }

void AdMob::OnStart() {
  if (!startsAds) return;
  CheckAndInitialiseAds();
  if (!UIConstants::adsInitilised) AdUtils::OnEverySceneChange(this, [this] { CheckAndInitialiseAds(); });
}

void AdMob::OnPause(bool paused) {
  if (!startsAds) return;
  if (paused) return bannerAdMob.DestroyBannerView();
  if (!AdUtils::IsBannerScene()) return;

  // After either of these two flags not even the banner is loaded, while a click on a banner or a
  // rewarded ad holds back just the interstitial. The exchange clears a flag as it reads it, so it
  // counts for one return.
  if (std::exchange(fbButtonPressed, false) || std::exchange(iosSystemPopupShown, false)) return;
  bannerAdMob.LoadAd();
  if (std::exchange(BannerClicked, false) || std::exchange(RewardedAdClicked, false)) return;
  interstitialAdMob.ShowInterstitialAd({}, InterstitialAdTransition::OTHER_MISC_TRANSITIONS);
}

void AdMob::CheckAndInitialiseAds() {
  if (AdUtils::IsHomeScene() && AdUtils::HasPlayedEnoughForAds()) StartRoutine(StartAfter());
}

engine::Routine AdMob::StartAfter() {
  co_await engine::NextFrame();
  if (UIConstants::adsInitilised) {
    LoadAds();
  } else {
    ConsentSteps::UpdateConsentThen(base::WhileAlive(this, &AdMob::OnConsentInfoUpdated));
  }
}

void AdMob::OnConsentInfoUpdated() {
  ConsentSteps::ScheduleConsentForm(base::WhileAlive(this, &AdMob::OnConsentFormDismissed));
}

void AdMob::OnConsentFormDismissed(const platform::Consent::Error& formError) {
  const auto& consent = platform::Get<platform::Consent>();
  canShowPrivacyButton = consent.IsPrivacyOptionsRequired();
  // After a form error, or without consent, nothing here sets adsInitilised, so the next entry
  // into the home scene asks again.
  if (formError) return base::log::Error("{}", *formError);
  if (!consent.CanRequestAds()) return;

  platform::Get<platform::MobileAds>().Initialize(base::WhileAlive(this, [this] {
    base::log::Debug("Initializing AdMob");
    UIConstants::adsInitilised = true;
    LoadAds();
  }));
}

void AdMob::LoadAds() {
  rewardedAdMob.LoadRewardedAd();
  interstitialAdMob.LoadInterstitialAd();
  bannerAdMob.LoadAd();
}

}  // namespace AdMob_Ads
