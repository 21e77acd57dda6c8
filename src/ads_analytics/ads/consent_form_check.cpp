#include "ads_analytics/ads/consent_form_check.h"

#include "ads_analytics/ads/ad_manager.h"
#include "ads_analytics/ads/admob/ad_mob.h"

REGISTER_BEHAVIOUR(ConsentFormCheck);

void ConsentFormCheck::OnStart() {
  base::log::Debug("SETTINGS_TEST=>Can show Option: {}",
                   platform::Get<platform::Consent>().IsPrivacyOptionsRequired());
  // A scene of its own, such as the profile bench, runs no ads and so asks for no consent.
  const auto& ads = AdManager::Instance();
  if (!ads || !ads->CanShowPrivacyButton()) return button.SetActive(false);
  button.OnClick().AddSingleEvent(this, &ConsentFormCheck::ShowPrivacyOptionsForm);
}

void ConsentFormCheck::ShowPrivacyOptionsForm() {
  button.SetInteractable(false);
  base::log::Debug("SETTINGS_TEST=>Showing privacy options form.");
  AdMob_Ads::AdMob::Instance()->ShowPrivacyOptionForm(
      base::WhileAlive(this, [this](const platform::Consent::Error& error) {
        button.SetInteractable(true);
        if (error) base::log::Error("{}", *error);
      }));
}
