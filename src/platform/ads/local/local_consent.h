#pragma once

#include "platform/ads/consent.h"

namespace platform {

// A consent form of our own, whose answer is kept in the preferences. Ads may be requested after either
// answer: a refusal only rules out personalised ones.
class LocalConsent final : public Consent {
 public:
  enum class Answer { None, Personalised, Limited };

  static Answer StoredAnswer();
  static void StoreAnswer(Answer answer);

  void UpdateConsentInformation(Done done) override;
  bool IsConsentFormAvailable() const override { return isUpdated && isRequiredHere; }
  bool IsPrivacyOptionsRequired() const override { return IsConsentFormAvailable(); }
  bool CanRequestAds() const override;

  void LoadConsentForm(Done done) override;
  void LoadAndShowConsentFormIfRequired(Done done) override;
  void ShowPrivacyOptionsForm(Done done) override;

  // Not every country asks for consent; where none is asked, no privacy options are required either.
  bool isRequiredHere = true;

  // For tests.
  Responder updating;
  Responder loadingForm;

 private:
  void ShowForm(Done done);

  bool isUpdated = false;
};

}  // namespace platform
