/*
 * Decides on each turn whether a lesson is due, and shows its step and the ring under the ball
 * once the banners are gone. A swipe then goes on to the steps, which judge it, while a separate
 * routine can wave the hand at a player who waits.
 */
#include "practice/tutorial/star_tutorial_manager.h"

#include "match/ball/ball.h"
#include "practice/session/practice_mode_manager.h"

REGISTER_BEHAVIOUR(Tutorial::StarTutorialManager);

namespace Tutorial {

void StarTutorialManager::OnEnable() {
  PracticeMode::PracticeModeManager::Instance->OnGameEnd.AddSingleAction(
      this, &StarTutorialManager::DeactivateTutorial);
}

void StarTutorialManager::OnPause(bool paused) {
  // The hand is created together with the steps, so this check covers both.
  if (!paused || !steps) return;
  HideShootHandGesture();
  steps->ResetTutorial();
}

// The steps and the hand are built on first use and kept, so progress lasts from shot to shot.
// Levels up to 2 are taught, until the steps are completed.
bool StarTutorialManager::InitTutorial() {
  if (!steps) {
    const TutorialInfo info(Scene().ball->GetNode(), highlight, overlay);
    steps.emplace(info);
    handGesture.emplace(info.Hand->GetObject().As<engine::Widget>());
  }
  if (LevelManager::GetCurrentLevelNumber() <= TutorialTillLevel && !steps->IsCompleted()) return true;
  DeactivateTutorial();
  return false;
}

void StarTutorialManager::StrikerPlayInitiated(Vec3 ballSpot) {
  if (!InitTutorial()) return;
  showing = StartRoutine(ShowAfterBanners(ballSpot));
}

engine::Routine StarTutorialManager::ShowAfterBanners(Vec3 ballSpot) {
  co_await engine::Until([] { return !PracticeMode::Hud().BannersShowing(); });
  steps->ShowTutorial(true);
  // Slightly above the ground, so that the ring does not lie level with it.
  highlight.SetPosition(X_Z(ballSpot) + VectorUp(0.01f));
}

void StarTutorialManager::StrikerInputReceived(const StrikerInputValues& swipe) {
  if (!InitTutorial()) return;
  HideShootHandGesture();
  // Who shoots before the banners have gone has not been shown this step: the swipe neither passes it nor
  // uses up one of its turns.
  if (showing.IsRunning()) return showing.Stop();
  steps->StrikerInputReceived(swipe);
}

void StarTutorialManager::ShowHandGesture() {
  if (!InitTutorial()) return;
  HideShootHandGesture();
  handGestureCoroutine = StartRoutine(handGesture->ShootHandGesture(100, true, 5));
}

void StarTutorialManager::HideShootHandGesture() {
  // Stopping the routine leaves the hand where it was, still visible, so it is hidden separately.
  handGestureCoroutine.Stop();
  handGesture->ShowHand(false);
}

// The ring lies under this object, and goes with it.
void StarTutorialManager::DeactivateTutorial() {
  overlay.SetActive(false);
  GetObject().SetActive(false);
}

}  // namespace Tutorial
