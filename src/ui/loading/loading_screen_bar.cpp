/*
 * Fills the loading bar from a single clock, elapsedTime, which the free run and the final run
 * both advance. StartFreeLoad or an in-match LoadingBarAnim sets the lengths, and timeToLoadScene
 * has to be set before FillBar divides by it.
 */
#include "ui/loading/loading_screen_bar.h"

#include "core/records/constants.h"
#include "core/scenes/game_scene_manager.h"
#include "engine/assets/localisation.h"

REGISTER_BEHAVIOUR(LoadingScreenBar);

namespace {

constexpr float kFullBarTime = 3;
constexpr float kShortestFreeRun = 2;
constexpr float kLongestFreeRun = 2.5f;
constexpr float kFinishingTime = 0.2f;

bool IsInMatch() { return GameSceneManager::IsIn(GameSceneManager::Scenes::GAME_PLAY); }

}  // namespace

void LoadingScreenBar::OnEnable() {
  elapsedTime = 0;
  // Before the lengths are first set, freeLoadingTime is 0, so the first update ends this run
  // without drawing.
  freeLoading = true;
  showLoadingAnim = false;
}

void LoadingScreenBar::StartFreeLoad() {
  freeLoadingTime = engine::Rng().Range(kShortestFreeRun, kLongestFreeRun);
  timeToLoadScene = kFullBarTime;
  freeLoading = true;
}

void LoadingScreenBar::LoadingBarAnim() {
  showLoadingAnim = true;
  // Outside a match the clock and lengths are kept, so the bar goes on from where the free run
  // left it.
  if (!IsInMatch()) return;
  elapsedTime = 0;
  timeToLoadScene = Constants::rejoiningBarFill;
  freeLoadingTime = Constants::rejoinFreeBarFill;
}

// With a full time of 3 seconds the clock jumps to 2.8, about 93%. That is past the longest free
// run, so only a run begun by LoadingBarAnim covers the rest.
void LoadingScreenBar::RemoveLoadingScreen() { elapsedTime = timeToLoadScene - kFinishingTime; }

// While both runs are on, the bar moves at twice the speed.
void LoadingScreenBar::OnUpdate() {
  if (showLoadingAnim) {
    // The flag drops in the update that finds the time used up, so the panel is hidden once per
    // run.
    showLoadingAnim = elapsedTime < timeToLoadScene;
    if (showLoadingAnim) {
      FillBar();
    } else if (IsInMatch()) {
      GetObject().Parent().SetActive(false);
    }
  }
  freeLoading = freeLoading && elapsedTime < freeLoadingTime;
  if (freeLoading) FillBar();
}

void LoadingScreenBar::FillBar() {
  elapsedTime += engine::DeltaTime();
  const float amount = Clamp01(elapsedTime / timeToLoadScene);
  fill.SetFillAmount(amount);
  loadingText.SetText(engine::Localise("LOADING") + engine::LocalisePercent(static_cast<int>(amount * 100)));
}
