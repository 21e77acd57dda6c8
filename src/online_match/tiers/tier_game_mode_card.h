#pragma once

#include "online_match/tiers/tier_game_mode_panel.h"
#include "ui/animations/screen_animations.h"

// One mode on the page of game modes.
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
