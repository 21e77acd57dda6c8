#pragma once

#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"

// The popup with the rules of one mode.
class TierGameModeInfoPanel : public engine::Behaviour {
 public:
  void ShowInfoPanel(int gameMode);

 private:
  void OnCloseButtonClick();

  engine::Text heading = Field("heading");
  engine::Button closeButton = Field("closeButton");
  // By mode.
  std::vector<engine::Object> pages = Field("pages");
};
