#include "ui/widgets/safe_area.h"

#include "core/scenes/game_scene_manager.h"
#include "engine/canvas/screen.h"

REGISTER_BEHAVIOUR(SafeArea);

void SafeArea::SetTransform(float bannerHeightPixels) {
  constexpr float kGap = 0.01f;
  const bool makesRoom =
      bannerHeightPixels > 0 && GameSceneManager::IsIn(GameSceneManager::Scenes::GAME_START);
  const float share = makesRoom ? bannerHeightPixels / engine::ScreenSize().y + kGap : 0;
  GetObject().Set("reservedBelow", share * engine::CanvasSize().y);
}
