#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/service.h"

namespace platform {

// Asks for the player's consent to ads, and remembers it. Every call completes on a later frame.
class Consent : public Service {
 public:
  // The message of a failure.
  using Error = std::optional<std::string>;
  using Done = std::function<void(Error)>;

  // The three questions below are answered as of the last update.
  virtual void UpdateConsentInformation(Done done) = 0;
  virtual bool IsConsentFormAvailable() const = 0;
  virtual bool IsPrivacyOptionsRequired() const = 0;
  virtual bool CanRequestAds() const = 0;

  virtual void LoadConsentForm(Done done) = 0;
  // These complete when the form is dismissed; the first shows none if the player has already answered.
  virtual void LoadAndShowConsentFormIfRequired(Done done) = 0;
  virtual void ShowPrivacyOptionsForm(Done done) = 0;
};

}  // namespace platform
