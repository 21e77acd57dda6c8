#pragma once

#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"

// Swings the gauge's pointer from end to end, about the pivot that its template gives it.
class PointerRotator : public engine::Behaviour {
 public:
  void StartSpinning();
  // At once, wherever it is.
  void StopSpinning();
  void ResetPointerPosition() { TurnTo(0); }

  bool IsSpinning() const { return currentSpeed != 0; }
  float CurrentRotation() const { return currentRotation; }

  // With the angle.
  engine::Event<float> OnSpinStopped;

 private:
  void OnUpdate() override;
  void TurnTo(float angle);

  const engine::Widget pointerTransform = Field("pointerTransform");
  const float rotationSpeed = Field("rotationSpeed").Or(200.0f);
  float currentRotation = 0;
  float currentSpeed = 0;
};
