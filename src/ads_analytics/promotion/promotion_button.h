#pragma once

#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"

// The home screen's button for the promotion banner. It slides in from the third day on.
class PromotionButton final : public engine::Behaviour {
 private:
  void OnStart() override;
  void PromotionButtonFunction();

  engine::Button button = GetObject().As<engine::Button>();
  engine::Template promotionPanel = Field("promotionPanel");
  // How far to the side of its place it starts.
  float startX = Field("startX");
};
