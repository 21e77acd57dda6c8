#pragma once

#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"

// A progress bar that runs on time alone: on the loading screen, and while a match is being rejoined.
class LoadingScreenBar final : public engine::Behaviour {
 public:
  // Runs to somewhere between two thirds and five sixths, and waits there.
  void StartFreeLoad();
  // Runs to the end. In a match, the panel that holds the bar is then hidden.
  void LoadingBarAnim();
  // Skips to just before the end.
  void RemoveLoadingScreen();
  void ResetBar() { elapsedTime = 0; }

 private:
  void OnEnable() override;
  void OnUpdate() override;
  void FillBar();

  engine::Text loadingText = Field("loadingText");
  engine::Image fill = Field("fill");
  float timeToLoadScene = 0;
  float freeLoadingTime = 0;
  float elapsedTime = 0;
  bool showLoadingAnim = false;
  bool freeLoading = false;
};
