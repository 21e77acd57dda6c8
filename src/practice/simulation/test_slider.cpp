#include "practice/simulation/test_slider.h"

#include <charconv>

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
  float value = 0;
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end || !std::isfinite(value)) {
    base::log::Error("\"{}\" is not a number", text);
    return;
  }
  SetValue(value);
}

}  // namespace Simulation

REGISTER_BEHAVIOUR(Simulation::TestSlider);
