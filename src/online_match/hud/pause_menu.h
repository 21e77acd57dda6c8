#pragma once

#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"

// Asks whether the player really wants to give up. The match goes on behind it.
class PauseMenu : public engine::Behaviour {
 public:
  // From then on it answers no more taps, and stays until the scene goes.
  bool IsQuitting() const { return isQuitting; }

  engine::Event<> closeAction;
  engine::Event<> quitAction;

 private:
  void OnCreate() override;
  void OnCloseButtonClicked();
  void OnKeepPlayingClicked();
  void OnQuitGameClicked();

  engine::Button closeButton = Field("closeButton");
  engine::Button quitMatchButton = Field("quitMatchButton");
  engine::Button keepPlayingButton = Field("keepPlayingButton");
  engine::Text quitButtonText = Field("quitButtonText");
  bool isQuitting = false;
};
