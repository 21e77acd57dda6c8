/*
 * While switched on, turns the widget and swings its scale between 0.9 and 1.1; stopping restores
 * the scale but keeps the angle.
 */
#include "practice/popups/shine_effect.h"

#include "engine/time.h"

REGISTER_BEHAVIOUR(ShineEffect);

void ShineEffect::StopShine() {
  isAnimating = false;
  shine.SetScale(1);
}

void ShineEffect::OnUpdate() {
  if (!isAnimating) return;
  constexpr float kSwing = 0.2f;
  shine.SetRotation(shine.Rotation() + rotationSpeed * engine::DeltaTime());
  // The phase climbs from 0 to 0.4 and starts over: 0 gives a scale of 0.9, 0.2 gives 1.1, and 0.3
  // gives 1.
  const float phase = Repeat(static_cast<float>(engine::GameTime()) * scaleSpeed, 2 * kSwing);
  shine.SetScale(1 + kSwing / 2 - std::abs(phase - kSwing));
}
