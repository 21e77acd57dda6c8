#pragma once

#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"

// Turns and pulses the light behind the subject of a popup.
class ShineEffect : public engine::Behaviour {
 public:
  void StartShine() { isAnimating = true; }
  void StopShine();

 private:
  void OnUpdate() override;

  engine::Widget shine = GetObject().As<engine::Widget>();
  float rotationSpeed = Field("rotationSpeed").Or(50.0f);
  float scaleSpeed = Field("scaleSpeed").Or(1.0f);
  bool isAnimating = false;
};
