#include "ads_analytics/ads/consent_form_check.h"

#include "ads_analytics/ads/ad_manager.h"
#include "ads_analytics/ads/admob/ad_mob.h"

REGISTER_BEHAVIOUR(ConsentFormCheck);

void ConsentFormCheck::OnStart() {
  base::log::Debug("SETTINGS_TEST=>Can show Option: {}",
                   platform::Get<platform::Consent>().IsPrivacyOptionsRequired());
  if (!AdManager::Instance()->CanShowPrivacyButton()) return button.SetActive(false);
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
