#include "practice/simulation/test_slider.h"

#include "base/text.h"

namespace Simulation {

void TestSlider::OnCreate() {
  slider.OnChange().Add(this, &TestSlider::UpdateSlider);
  inputField.OnSubmit().Add(this, &TestSlider::InputFieldUpdate);
}

void TestSlider::SetValue(float value) {
  slider.SetValue(value);
  inputField.SetText(fmt::format("{:.2f}", slider.Value()));
}

void TestSlider::UpdateSlider() {
  inputField.SetText(fmt::format("{:.2f}", slider.Value()));
  onValueChanged.SafeInvoke(slider.Value());
}

void TestSlider::InputFieldUpdate() {
  const std::string text = inputField.GetText();
  if (text.empty()) return;
  const auto value = base::ParseNumber<float>(text);
  if (!value || !std::isfinite(*value)) return base::log::Error("\"{}\" is not a number", text);
  SetValue(*value);
  // The value as typed, which may lie past the slider's ends, or be the one it already holds.
  onValueChanged.SafeInvoke(*value);
}

}  // namespace Simulation

REGISTER_BEHAVIOUR(Simulation::TestSlider);
