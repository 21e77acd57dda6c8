#pragma once

#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"

namespace Simulation {

// One tuning value of the simulation's panel, which can be dragged or typed.
class TestSlider : public engine::Behaviour {
 public:
  void SetValue(float value);

  engine::Event<float> onValueChanged;

 private:
  void OnCreate() override;
  void UpdateSlider();
  void InputFieldUpdate();

  engine::Slider slider = Field("slider");
  engine::InputField inputField = Field("inputField");
};

}  // namespace Simulation
