#pragma once

#include "engine/canvas/widgets.h"
#include "ui/animations/screen_animations.h"

// The card that announces, for a moment, which game mode the server has picked.
class GameModeMatchmakingPanel : public engine::Behaviour {
 public:
  void OnMatchFound(int gameMode);

 private:
  engine::Image icon = Field("icon");
  engine::Text content = Field("content");
  engine::Text contentDescription = Field("contentDescription");
  engine::Ref<ScreenAnimations> animation = Field("animation");
};
