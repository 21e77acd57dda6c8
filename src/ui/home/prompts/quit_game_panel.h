#pragma once

#include <functional>

#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"

// Asks whether the player really wants to leave the game.
class QuitGamePanel : public engine::Behaviour {
 public:
  std::function<void()> closeAction;
  std::function<void()> quitAction;

 private:
  void OnStart() override;

  engine::Button closeButton = Field("closeButton");
  engine::Button keepPlayingButton = Field("keepPlayingButton");
  engine::Button quitButton = Field("quitButton");
};
