#pragma once

#include "engine/assets/templates.h"
#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"
#include "ui/animations/screen_animations.h"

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

// One mode on that page.
class TierGameModeCard : public engine::Behaviour {
 public:
  // `activeStatus` is the server's offer: -1 shows the mode locked.
  void SetCard(int mode, int activeStatus, engine::Ref<TierGameModePanel> panel);
  void OnCheckButtonClick();
  void OnInfoButtonClick();

 private:
  engine::Image Bg = Field("bg");
  engine::Image icon = Field("icon");
  engine::Object tick = Field("tick");
  engine::Text title = Field("title");
  engine::Text description = Field("description");
  engine::Button checkButton = Field("checkButton");
  engine::Button infoButton = Field("infoButton");
  engine::Object lockScreen = Field("lockScreen");
  engine::Text lockText = Field("lockText");
  engine::Ref<ScreenAnimations> animation = Field("animation");
  engine::Ref<TierGameModePanel> gameModePanel;
  int gameMode = 0;
};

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
