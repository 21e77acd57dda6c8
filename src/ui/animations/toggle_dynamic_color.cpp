/*
 * Moves a single ratio towards the toggle's state at each update, and recolours the targets only
 * when it has changed.
 */
#include "ui/animations/toggle_dynamic_color.h"

REGISTER_BEHAVIOUR(ToggleDynamicColor);

void ToggleDynamicColor::OnUpdate() {
  // With a Duration of 0.1, a frame of 0.02 seconds moves it by 0.2.
  const float next = MoveTowards(ratio, toggle.IsOn() ? 1 : 0, engine::DeltaTime() / Duration);
  if (std::exchange(ratio, next) != next) Apply();
}

void ToggleDynamicColor::Apply() const {
  for (const Target& target : TargetGraphics) {
    target.graphic.SetColor(Lerp(target.defaultColour, target.enabledColour, ratio));
  }
}
