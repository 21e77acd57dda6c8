/*
 * Runs the rating prompt. Closing it stores the time, so the player is left alone for the rest of
 * the calendar month; rating hands over to RateAppService, which stores the time itself once the
 * review flow has succeeded.
 */
#include "ui/home/prompts/rate_app.h"

#include "ads_analytics/analytics/home_screen_events.h"
#include "base/log.h"
#include "ui/home/prompts/rate_app_service.h"
#include "ui/popups/dependency_manager.h"
#include "ui/sound/audio_constants.h"
#include "ui/sound/sound.h"

REGISTER_BEHAVIOUR(RateApp);

using FirebaseUtilsUI::HomeScreenEvents::AppRateEvent;
using FirebaseUtilsUI::HomeScreenEvents::RateAnswer;
using PlayServices::RateAppService;

void RateApp::OnStart() {
  Sound::Play(AudioConstants::POP_UP);
  closeButton.OnClick().Add(this, &RateApp::ClosePanel);
  rateButton.OnClick().Add(this, &RateApp::SubmitButton);
}

void RateApp::ClosePanel() {
  Sound::Play(AudioConstants::BACK);
  RateAppService::SaveRatingTime();
  Dismiss();
  AppRateEvent(RateAnswer::CLOSED);
}

void RateApp::SubmitButton() {
  base::log::Debug("Rate App Submit Button Called");
  // Checks CanShowPopUp again and does nothing if it no longer holds; the answer is reported and
  // the popup closed either way.
  RateAppService::Instance()->TryShowGameReview();
  AppRateEvent(RateAnswer::RATED);
  Dismiss();
}

// The popup queue moves on by itself once the popup is gone.
void RateApp::Dismiss() { UI::DependencyManager::instance->ClosePopup(GetObject()); }
