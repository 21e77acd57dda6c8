/*
 * Handles consent on the device, with a form shown as an overlay and an answer kept in the
 * preferences. Updating and loading go through Responders, which report success or failure;
 * ShowForm then opens the overlay and hands it the callback, which runs once a button is pressed.
 * Until an update has succeeded CanRequestAds stays false, whatever answer is stored.
 */
#include "platform/ads/local/local_consent.h"

#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"
#include "engine/preferences.h"
#include "platform/ads/local/overlay.h"

namespace platform {
namespace {

constexpr char kAnswerKey[] = "local_consent_answer";

// The form. It can only be left by answering it.
class ConsentForm : public engine::Behaviour {
 public:
  void Ask(Consent::Done dismissed) {
    done = std::move(dismissed);
    acceptButton.OnClick().Add(this, [this] { Dismiss(LocalConsent::Answer::Personalised); });
    declineButton.OnClick().Add(this, [this] { Dismiss(LocalConsent::Answer::Limited); });
    suspension.Begin();
  }

 private:
  void Dismiss(LocalConsent::Answer answer) {
    // Stored before `done` runs, so a callback that asks StoredAnswer or CanRequestAds gets the
    // new answer.
    LocalConsent::StoreAnswer(answer);
    GetObject().SetActive(false);
    GetObject().Destroy();
    suspension.End();
    done(std::nullopt);
  }

  engine::Button acceptButton = Field("acceptButton");
  engine::Button declineButton = Field("declineButton");

  Consent::Done done;
  GameSuspension suspension;
};

REGISTER_BEHAVIOUR(ConsentForm);

}  // namespace

LocalConsent::Answer LocalConsent::StoredAnswer() {
  // The enum's numbers are what is saved (None 0, Personalised 1, Limited 2), so reordering them
  // would change the meaning of answers already stored.
  return static_cast<Answer>(engine::prefs::GetInt(kAnswerKey));
}

void LocalConsent::StoreAnswer(Answer answer) { engine::prefs::SetInt(kAnswerKey, static_cast<int>(answer)); }

void LocalConsent::UpdateConsentInformation(Done done) {
  updating.Respond([this, done](bool succeeds) {
    // A failed update does not take back an earlier success.
    isUpdated |= succeeds;
    done(succeeds ? Error() : "The consent service cannot be reached");
  });
}

bool LocalConsent::CanRequestAds() const {
  return isUpdated && (!isRequiredHere || StoredAnswer() != Answer::None);
}

void LocalConsent::LoadConsentForm(Done done) {
  loadingForm.Respond(
      [done](bool succeeds) { done(succeeds ? Error() : "The consent form cannot be loaded"); });
}

void LocalConsent::LoadAndShowConsentFormIfRequired(Done done) {
  LoadConsentForm([this, done](const Error& error) {
    // Checked before the error: a form that fails to load is reported only while ads cannot yet be
    // requested.
    if (CanRequestAds()) return done(std::nullopt);
    error ? done(error) : ShowForm(done);
  });
}

void LocalConsent::ShowPrivacyOptionsForm(Done done) {
  // Does not ask CanRequestAds, so a player who has answered can open the form again and change
  // the answer.
  LoadConsentForm([this, done](const Error& error) { error ? done(error) : ShowForm(done); });
}

void LocalConsent::ShowForm(Done done) {
  // One form at a time: a second caller gets the error at once, and the open form keeps the first
  // caller's callback.
  if (engine::Find<ConsentForm>()) return done("The form is already showing");
  ShowOverlay("Prefabs/Platform/ConsentForm").Get<ConsentForm>()->Ask(std::move(done));
}

}  // namespace platform
