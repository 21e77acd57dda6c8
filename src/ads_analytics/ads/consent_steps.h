#pragma once

#include <functional>

#include "platform/ads/consent.h"

// The steps of asking for consent that every way of starting ads shares.
namespace ConsentSteps {

// Logs a failure, and otherwise goes on to `next`.
void UpdateConsentThen(std::function<void()> next);
// Puts the form at the front of the popup queue, which goes on after `dismissed` has run.
void ScheduleConsentForm(platform::Consent::Done dismissed);
// `onComplete` hears when the form comes up, and again when it is dismissed.
void ShowPrivacyOptionsReportingTwice(platform::Consent::Done onComplete);

}  // namespace ConsentSteps
