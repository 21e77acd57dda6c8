/*
 * Runs the practice screen from level load to result. OnLevelLoaded opens the input;
 * CheckLevelComplete closes it once the hits are made or the balls are gone, and then either the
 * extra-shots offer or the end sequence follows. That sequence plays banners, confetti and fade,
 * then awaits the controller's success or failure step; the result popups are opened by separate
 * calls.
 */
#include "practice/hud/practice_mode_canvas_manager.h"

#include "ads_analytics/ads/ad_manager.h"
#include "match/swipe_trail/draw_manager.h"
#include "practice/lives/lives_manager.h"
#include "practice/session/practice_mode_manager.h"
#include "ui/popups/dependency_manager.h"

REGISTER_BEHAVIOUR(PracticeMode::PracticeModeCanvasManager);

namespace PracticeMode {
namespace {

constexpr float kEndSequenceSeconds = 4;

PracticeModeManager& Controller() { return *PracticeModeManager::Instance; }

}  // namespace

void PracticeModeCanvasManager::Setup() {
  ShowInput(false);
  HideSpeedometer();
  backButton.OnClick().Add(this, &PracticeModeCanvasManager::ShowLoseLifePopup);
  UI::DependencyManager::instance->backButtonListener->backButtonPressed.Add(
      this, &PracticeModeCanvasManager::OnBackKey);
}

void PracticeModeCanvasManager::InitShootAndTargetCounter(int shootBallCount, int targetCount) {
  shootBallCounter->SetUpNewLevel(shootBallCount);
  playerTargetCounter->InitializeDots(targetCount, LevelManager::GetCurrentLevelNumber());
}

void PracticeModeCanvasManager::OnLevelLoaded() {
  LivesManager::Instance()->LoseLife();
  levelObjective->Show();
  rewardPopupShownForCurrentLevel = false;
  ShowInput(true);
  // A FadeAfterBanners still waiting from the last level would bring the transit screen back over
  // the new one.
  StopAllRoutines();
  transitScreen->FadeOut();
}

void PracticeModeCanvasManager::ShowWind(bool windStatus) const {
  fswindPanel->GetObject().SetActive(windStatus);
  if (windStatus) fswindPanel->Show(Controller().levelManager->starWindManager->WindSpeed(), true);
}

void PracticeModeCanvasManager::ShowInput(bool shown) const {
  GamePlay::DependencyManager::Instance()->drawLineManager->PitchArea().SetActive(shown);
}

void PracticeModeCanvasManager::ShowSpeedometer() const {
  speedometer->GetObject().SetActive(true);
  speedometer->ShowSpeed(static_cast<int>(GetMockBallSpeed()));
}

float PracticeModeCanvasManager::GetMockBallSpeed() const {
  const StrikerSO& settings = GamePlay::DependencyManager::Instance()->tuning.striker;
  // Power levels beyond the table use its last row: with five rows, level 7 reads row 4.
  const int row =
      std::min<int>(settings.powerAttribute.GetPowerLevel(), std::ssize(settings.mockBallTopSpeed) - 1);
  // The ball's speed, placed between the two shooting limits, picks the same place between the
  // lowest and the top speed shown: halfway gives halfway.
  return Mix(settings.minMockBallSpeed, settings.mockBallTopSpeed.at(row),
             InverseLerp(settings.lowerShootLim, settings.upperShootLim, Controller().BallSpeed()));
}

bool PracticeModeCanvasManager::isLevelPlayingOver() const {
  return playerTargetCounter->IsTargetAchieved() || shootBallCounter->IsAllShotsConsumed();
}

void PracticeModeCanvasManager::CheckLevelComplete() {
  if (!isLevelPlayingOver()) return;
  ShowInput(false);
  loseLifePopup->HidePopup();
  // Hits are asked about first, so a last ball that makes the last hit wins.
  StartRoutine(playerTargetCounter->IsTargetAchieved() ? ShowEndResultAndPopup(true)
                                                       : ShowPopupForMoreShots());
}

// Once in a level, and only when the extra shots could still win it.
engine::Routine PracticeModeCanvasManager::ShowPopupForMoreShots() {
  const int hitsMissing = playerTargetCounter->GetTotalTargets() - playerTargetCounter->GetCurrentHits();
  const auto& ads = AdManager::Instance();
  // With 5 hits asked and 3 made, 2 are missing, and the offer comes only if kExtraShots is at
  // least 2. It also needs a loaded ad; otherwise the level ends as lost.
  if (rewardPopupShownForCurrentLevel || hitsMissing > ExtraShotsRewardPopup::kExtraShots || !ads ||
      !ads->GetRewardedAd().IsRewardedAdLoaded()) {
    co_return ShowGameEndPopup();
  }
  // Set before the waits, so running out again in this level leads straight to the end.
  rewardPopupShownForCurrentLevel = true;
  co_await engine::Until([this] { return !handleIGC.IGCPresent(); });
  co_await engine::Seconds(0.2f);
  extraShotsRewardPopup->ShowPopup();
}

void PracticeModeCanvasManager::AddExtraShots(int count) const {
  shootBallCounter->AddExtraBalls(count);
  // CheckLevelComplete closed the input when the balls ran out.
  ShowInput(true);
}

engine::Routine PracticeModeCanvasManager::ShowEndResultAndPopup(bool gameResult) {
  Controller().OnGameEnd.SafeInvoke();
  HideSpeedometer();
  if (gameResult) confetti->StartCelebratoryAnim(Controller().BallSpot());
  Controller().levelManager->ClearPropsOfLevel();

  transitScreen->StopTransit(false);
  handleIGC.ShowIGC(gameResult ? FEEDBACKS::YOU_WIN : FEEDBACKS::YOU_LOSE);
  // Runs beside the wait below, so the fade follows the banners while the sequence keeps to its
  // own four seconds.
  StartRoutine(FadeAfterBanners());
  co_await engine::Seconds(kEndSequenceSeconds);

  handleIGC.SwitchOffIGC();
  co_await (gameResult ? Controller().OnLevelSuccess() : Controller().OnLevelFailed());
}

engine::Routine PracticeModeCanvasManager::FadeAfterBanners() {
  co_await engine::Until([this] { return !handleIGC.IGCPresent(); });
  transitScreen->FadeIn();
}

void PracticeModeCanvasManager::ShowLevelCompletePopup(int completedLevel) const {
  Controller().levelManager->ClearPropsOfLevel();
  confetti->StopCelebratoryAnim();
  levelCompletePopup->ShowPopup(completedLevel);
}

void PracticeModeCanvasManager::ShowLevelFailuePopup(int failedLevel) const {
  Controller().levelManager->ClearPropsOfLevel();
  levelFailedPopup->ShowPopup(failedLevel);
}

// Once the last ball is kicked there is nothing left to give up.
void PracticeModeCanvasManager::ShowLoseLifePopup() {
  if (!isLevelPlayingOver()) loseLifePopup->ShowPopup();
}

void PracticeModeCanvasManager::OnBackKey() {
  // A popup of the shared UI takes the key first, then the first practice popup found open; only
  // with neither does the key offer to give up.
  if (UI::DependencyManager::instance->HasPopup()) return UI::DependencyManager::instance->ClosePopup();
  for (const auto& popup : GetObject().GetAllInChildren<PracticePopup>()) {
    if (popup->IsShown()) return popup->OnPopUpClosed();
  }
  ShowLoseLifePopup();
}

}  // namespace PracticeMode
