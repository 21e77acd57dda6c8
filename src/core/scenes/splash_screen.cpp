/*
 * Shows or hides the canvas, passes the same flag on to the preloaded sounds, and keeps the
 * caption's animation running only while the splash is up.
 */
#include "core/scenes/splash_screen.h"

#include "ui/sound/audio_manager.h"

REGISTER_BEHAVIOUR(SplashScreen);

void SplashScreen::ShowSplashScreen(bool isActivating) {
  canvas.SetActive(isActivating);
  if (const auto& audio = AudioManager::Instance()) audio->MuteTogglePreloadedSounds(isActivating);
  // A repeated show leaves a running animation alone, so the dots do not start over.
  if (!isActivating) {
    loadingAnimationCoroutine.Stop();
  } else if (!loadingAnimationCoroutine.IsRunning()) {
    loadingAnimationCoroutine = StartRoutine(StartLoadingAnimation());
  }
}

// The splash says "Loading" in every language.
engine::Routine SplashScreen::StartLoadingAnimation() {
  // The count runs 1, 2, 3 and then 3 % 3 + 1 = 1 again; the loop ends only when its task is
  // stopped.
  for (int dots = 1;; dots = dots % 3 + 1) {
    loadingText.SetText("Loading" + std::string(dots, '.'));
    co_await engine::Seconds(0.5f);
  }
}
