#pragma once

#include "ads_analytics/ads/admob/banner_ad_mob.h"
#include "ads_analytics/ads/admob/interstitial_ad_mob.h"
#include "ads_analytics/ads/admob/rewarded_ad_mob.h"
#include "core/utils/singleton.h"
#include "platform/ads/consent.h"

namespace AdMob_Ads {

// Offers the privacy-options form. With `startsAds` it also starts AdMob by itself, with a consent check and
// wrappers of its own; beside an AdManager that would ask twice and show two banners, so the game leaves it
// off.
class AdMob final : public Singleton<AdMob> {
 public:
  // Reports once when the form comes up, and again when it is dismissed.
  void ShowPrivacyOptionForm(platform::Consent::Done onComplete);
  bool CanShowPrivacyButton() const { return canShowPrivacyButton; }

  BannerAdMob& GetBannerAdMob() { return bannerAdMob; }
  InterstitialAdMob& GetInterstitialAdMob() { return interstitialAdMob; }
  RewardedAdMob& GetRewardedAd() { return rewardedAdMob; }
  void LoadedAdaptiveBanner(float bannerHeightPixels);

  // Each spares the player the interstitial at one return to the app.
  bool fbButtonPressed = false;
  bool iosSystemPopupShown = false;
  bool BannerClicked = false;
  bool RewardedAdClicked = false;

 private:
  void OnStart() override;
  void OnPause(bool paused) override;

  void CheckAndInitialiseAds();
  engine::Routine StartAfter();
  void OnConsentInfoUpdated();
  void OnConsentFormDismissed(const platform::Consent::Error& formError);
  void LoadAds();

  bool startsAds = Field("startsAds").Or(true);

  RewardedAdMob rewardedAdMob;
  InterstitialAdMob interstitialAdMob;
  BannerAdMob bannerAdMob;
  bool canShowPrivacyButton = false;
};

}  // namespace AdMob_Ads
