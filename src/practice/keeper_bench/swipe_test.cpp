#include "base/text.h"
#include "engine/canvas/screen.h"
#include "engine/input.h"
#include "practice/keeper_bench/mocker_keeper_rd.h"

// Makes its widget, a bar that lies in the middle of its parent, a line from there to an end point.
class UILineRenderer : public engine::Behaviour {
 public:
  static float GetAngle(Vec2 from, Vec2 to) { return glm::degrees(std::atan2(to.y - from.y, to.x - from.x)); }

  void SetEndPoint(Vec2 end) const {
    bar.SetSize({glm::length(end), thickness});
    bar.SetOffset(end / 2.0f);
    bar.SetRotation(GetAngle({}, end));
  }

 private:
  const engine::Widget bar = GetObject().As<engine::Widget>();
  const float thickness = Field("thickness").Or(1.0f);
};

// A knob that is dragged round the middle of its parent.
class SwipeKnob : public engine::Behaviour {
 public:
  Vec2 Offset() const { return knob.Offset(); }
  void PointTo(Vec2 direction) const { knob.SetOffset(Normalized(direction) * kRadius); }

  engine::Event<> dragged;

 private:
  static constexpr float kRadius = 75;

  void OnCreate() override {
    knob.OnPress().Add(this, [this] { dragging = true; });
  }

  void OnUpdate() override {
    const auto touch = engine::CurrentTouch();
    if (!touch || !dragging) return;
    dragging = touch->phase != engine::TouchPhase::Ended;
    PointTo(engine::ScreenToCanvas(touch->position) - knob.Parent().As<engine::Widget>().Position());
    dragged.SafeInvoke();
  }

  const engine::Button knob = GetObject().As<engine::Button>();
  bool dragging = false;
};

// The bench's dial for the keeper's swipe angle, set by its knob or by typing. The bench looks at the keeper
// from the front, so 0 is on the left.
class SwipeTest : public engine::Behaviour {
  void OnCreate() override {
    knob->dragged.Add(this, &SwipeTest::ShowKnobAngle);
    angleText.OnSubmit().Add(this, [this] { UpdateAngle(angleText.GetText()); });
    UpdateAngle(angleText.GetText());
  }

  void OnUpdate() override { line->SetEndPoint(knob->Offset()); }

  void ShowKnobAngle() {
    const float angle = UILineRenderer::GetAngle({}, knob->Offset() * Vec2(-1, 1));
    bench->SetAngle(angle);
    angleText.SetText(fmt::format("{:g}", std::round(angle * 100) / 100));
  }

  void UpdateAngle(const std::string& text) {
    const auto angle = base::ParseNumber<float>(text);
    if (!angle || !std::isfinite(*angle)) return ShowKnobAngle();
    knob->PointTo({-std::cos(glm::radians(*angle)), std::sin(glm::radians(*angle))});
    bench->SetAngle(*angle);
  }

  const engine::Ref<UILineRenderer> line = Field("line");
  const engine::Ref<SwipeKnob> knob = Field("knob");
  const engine::InputField angleText = Field("angleText");
  const engine::Ref<MockerKeeperRD> bench = Field("bench");
};

REGISTER_BEHAVIOUR(UILineRenderer);
REGISTER_BEHAVIOUR(SwipeKnob);
REGISTER_BEHAVIOUR(SwipeTest);
