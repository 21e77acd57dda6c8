/*
 * Chains the consent service's asynchronous calls to the callbacks of whoever starts ads.
 * Callbacks are captured by value, because an answer may arrive after the function that asked has
 * returned.
 */
#include "ads_analytics/ads/consent_steps.h"

#include "base/log.h"
#include "engine/object.h"
#include "ui/popups/notification_manager.h"

namespace ConsentSteps {

using platform::Consent;

void UpdateConsentThen(std::function<void()> next) {
  platform::Get<Consent>().UpdateConsentInformation([next](const Consent::Error& error) {
    if (error) return base::log::Error("{}", *error);
    next();
  });
}

void ScheduleConsentForm(Consent::Done dismissed) {
  // Runs when the queue calls it, not when the form is scheduled, so the form is loaded only then.
  const auto show = [dismissed] {
    // The form is the service's own, so this stands in for it in the queue.
    const engine::Object turn = engine::CreateObject("ConsentTurn");
    platform::Get<Consent>().LoadAndShowConsentFormIfRequired([turn, dismissed](const Consent::Error& error) {
      turn.Destroy();
      dismissed(error);
    });
    return turn;
  };
  NotificationManager::SchedulePopup({show, NotificationPriority::P0});
}

void ShowPrivacyOptionsReportingTwice(Consent::Done onComplete) {
  platform::Get<Consent>().LoadConsentForm([onComplete](const Consent::Error& error) {
    if (error) {
      base::log::Error("Error: {}", *error);
    } else {
      platform::Get<Consent>().ShowPrivacyOptionsForm(onComplete);
    }
    // After a load error this is the only call, and it carries the error. After a successful load
    // its error is empty.
    onComplete(error);
  });
}

}  // namespace ConsentSteps
