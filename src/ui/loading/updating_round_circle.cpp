#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"

// Makes a ring grow for a second and shrink for the next, for as long as something is being waited for.
class UpdatingRoundCircle final : public engine::Behaviour {
  void OnUpdate() override {
    const bool clockwise = updateCircleImage.IsClockwise();
    filled += clockwise ? engine::DeltaTime() : -engine::DeltaTime();
    updateCircleImage.SetFillAmount(filled);
    if (filled >= 0 && filled <= 1) return;
    updateCircleImage.SetClockwise(!clockwise);
    filled = Clamp01(filled);
  }

  engine::Image updateCircleImage = GetObject().As<engine::Image>();
  float filled = 0;
};

REGISTER_BEHAVIOUR(UpdatingRoundCircle);
