#pragma once

#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"

// The full-screen picture that hides the longer scene switches.
class SplashScreen : public engine::Behaviour {
 public:
  void ShowSplashScreen(bool isActivating);

 private:
  engine::Routine StartLoadingAnimation();

  engine::Widget canvas = Field("canvas");
  engine::Text loadingText = Field("loadingText");
  engine::Task loadingAnimationCoroutine;
};
