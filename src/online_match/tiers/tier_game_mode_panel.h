#pragma once

#include "engine/assets/templates.h"
#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"

// The page on which the player ticks the modes that he is willing to play.
class TierGameModePanel : public engine::Behaviour {
 public:
  void OnClickGameModeCheck();
  void OnInfoButtonClick(int gameMode);
  void CloseButtonPressed();

 private:
  void OnStart() override;
  void OnBackKey();
  void UpdateSelectedText();

  engine::Button closeButton = Field("closeButton");
  engine::Text selectedText = Field("selectedText");
  engine::Object content = Field("content");
  engine::Template infoPanel = Field("infoPanel");
};
