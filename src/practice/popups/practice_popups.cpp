/*
 * Opens and closes the popups that end or interrupt a practice level, and acts on their buttons.
 * The base class ties the close button to the virtual OnPopUpClosed and animates the panel, while
 * the subclasses fill in their texts and then call Open. From a button, control goes on to
 * PracticeModeManager or the HUD, or simply back to the level. The offer of extra shots also runs
 * against a countdown, which ends just as its close button does.
 */
#include "practice/popups/practice_popups.h"

#include "ads_analytics/ads/ad_manager.h"
#include "ads_analytics/ads/ad_utils.h"
#include "engine/animation/tween.h"
#include "practice/lives/lives_manager.h"
#include "practice/session/practice_mode_manager.h"
#include "ui/animations/progress.h"
#include "ui/language/language_utils.h"

REGISTER_BEHAVIOUR(LevelCompletePopup);
REGISTER_BEHAVIOUR(LevelFailedPopup);
REGISTER_BEHAVIOUR(LoseLifePopup);
REGISTER_BEHAVIOUR(ExtraShotsRewardPopup);

using PracticeMode::Hud;
using PracticeMode::PracticeModeManager;

namespace {

constexpr float kOfferSeconds = 3;

}  // namespace

// The call is virtual, so the button reaches the subclass's own handler. An OnCreate that
// overrides this one must call it, or the close button stays dead.
void PracticePopup::OnCreate() { closeButton.OnClick().Add(this, &PracticePopup::OnPopUpClosed); }

void PracticePopup::Open() {
  GetObject().SetActive(true);
  // Set anew on each opening, so that the panel springs up from 0.6 again, a little past full size
  // and back.
  popupPanel.SetScale(0.6f);
  engine::ScaleTo(popupPanel, 1, 0.25f).SetEase(engine::Ease::OutBack);
  shineEffect->StartShine();
}

void PracticePopup::HidePopup() {
  shineEffect->StopShine();
  GetObject().SetActive(false);
}

void LevelResultPopup::OnCreate() {
  PracticePopup::OnCreate();
  playButton.OnClick().Add(this, &LevelResultPopup::OnPlayButtonClicked);
}

// After level 7 is won, the text says 7 and the button is captioned for 8; after it is lost, both
// are for 7.
void LevelResultPopup::Show(int level, int levelToPlay) {
  levelText.SetText(std::to_string(level));
  playButtonText.SetText(LevelCaption(levelToPlay));
  Open();
}

void LevelResultPopup::OnPlayButtonClicked() {
  // The captioned level is not passed on, so the stored progress must already agree with the
  // caption.
  PracticeModeManager::Instance->levelManager->LoadCurrentLevel();
  HidePopup();
  Hud().OnLevelLoaded();
}

void LevelResultPopup::OnPopUpClosed() {
  HidePopup();
  PracticeModeManager::Instance->GoBack();
}

void LevelFailedPopup::OnPlayButtonClicked() {
  PracticeModeManager::PopupTryAgainButton();
  LevelResultPopup::OnPlayButtonClicked();
}

void LevelFailedPopup::OnPopUpClosed() {
  PracticeModeManager::PopupSkipButton();
  LevelResultPopup::OnPopUpClosed();
}

void LoseLifePopup::OnCreate() {
  PracticePopup::OnCreate();
  KeepPlayingButton.OnClick().Add(this, &LoseLifePopup::HidePopup);
  GiveUpButton.OnClick().Add(this, &LoseLifePopup::GiveUp);
  // Added once here and not in ShowPopup, where each opening would add another handler.
  LivesManager::Instance()->OnTimeLeftChanged.Add(this, &LoseLifePopup::UpdateTimeLeft);
}

void LoseLifePopup::ShowPopup() {
  const LivesManager& lives = *LivesManager::Instance();
  // With the life that this level took, unless a refill has already brought it back.
  currentLivesText.SetText(std::to_string(std::min(lives.Lives() + 1, LivesManager::MaxLives)));
  // With Lives() at 2, the popup shows 3 lives now and warns of 2 after giving up.
  warningText.SetText(
      LanguageUtils::GetSmartString("Give_up_warning", {{"lives", std::to_string(lives.Lives())}}));
  UpdateTimeLeft(lives.SecondsLeft());
  Open();
}

void LoseLifePopup::UpdateTimeLeft(int timeLeft) {
  currentTimeLeftText.SetText(LivesManager::CountdownText(timeLeft));
}

void LoseLifePopup::GiveUp() {
  HidePopup();
  PracticeModeManager::Instance->BackButtonFunction();
}

void ExtraShotsRewardPopup::OnCreate() {
  PracticePopup::OnCreate();
  watchButton.OnClick().Add(this, &ExtraShotsRewardPopup::OnWatchAdButtonClicked);
}

void ExtraShotsRewardPopup::ShowPopup() {
  rewardCountText.SetText(fmt::format("+{}", kExtraShots));
  rewardAssignText.SetText(
      LanguageUtils::GetSmartString("Get_more_shots", {{"count", std::to_string(kExtraShots)}}));
  Open();
  RestartCountdown();
}

void ExtraShotsRewardPopup::RestartCountdown() {
  // A countdown still running from before would otherwise close the popup early, in the middle of
  // the new one.
  StopAllRoutines();
  StartRoutine(FillProgressBarAndClose(kOfferSeconds));
}

engine::Routine ExtraShotsRewardPopup::FillProgressBarAndClose(float duration) {
  // The bar drains: at t = 0.25 it is still three quarters full.
  co_await Progress(duration, [this](float t) { progressBar.SetFillAmount(1 - t); });
  HideAndExecute();
}

void ExtraShotsRewardPopup::OnWatchAdButtonClicked() {
  IRewardedAdCalls& ad = AdManager::Instance()->GetRewardedAd();
  // Without an ad the running countdown is left as it is, so pressing the button again and again
  // gains no time.
  if (!ad.IsRewardedAdLoaded()) return AdUtils::RewardedAdNotLoadedPopup();
  // Time stands still during the ad. The reward then has a whole countdown in which to arrive.
  RestartCountdown();
  ad.ShowRewardedAd(base::WhileAlive(this, &ExtraShotsRewardPopup::GrantShots));
}

void ExtraShotsRewardPopup::GrantShots() {
  // Once the offer has lapsed or been closed, the end of the game is already on show, and a late
  // reward must not add shots to it.
  if (!IsShown()) return;
  // Not HideAndExecute, which would end the game that the shots are meant to prolong.
  HidePopup();
  Hud().AddExtraShots(kExtraShots);
}

void ExtraShotsRewardPopup::HideAndExecute() {
  HidePopup();
  Hud().ShowGameEndPopup();
}
