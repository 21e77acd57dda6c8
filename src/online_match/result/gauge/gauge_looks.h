#pragma once

#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"
#include "online_match/result/gauge/gauge_multiplier_database.h"

// Dresses the dial and its button for a layout.
class GaugeMultiplierVisual : public engine::Behaviour {
 public:
  void Init(const GaugeMultiplierConfigSO& config, const GaugeMultiplierDatabase& database) const;
  // Lights up the section under the pointer.
  void Highlight(std::optional<int> section) const;
  // A section's factor as the player's language writes it, without zeros after its mark: "2", "2,5".
  static std::string Factor(float multiplier);

 private:
  const std::array<engine::Graphic, SectionAngles::kSectionCount> sections = Field("sections");
  const engine::Widget buttonImage = Field("buttonImage");
};

// Makes a button pulse until it is first tapped.
class GetMoreButtonController : public engine::Behaviour {
 private:
  void OnEnable() override;
  void OnDisable() override;

  void OnClick();
  engine::Routine Pulse();
  // To `scale` and back, each way in `seconds`.
  engine::Routine Swell(float scale, float seconds);

  const engine::Button button = Field("button");
  const engine::Widget rect = GetObject().As<engine::Widget>();
  const float pulseScale = Field("pulseScale").Or(1.1f);
  const float pulseDuration = Field("pulseDuration").Or(0.5f);
  const float clickScaleDown = Field("clickScaleDown").Or(0.9f);
  const float clickDuration = Field("clickDuration").Or(0.1f);
  const Vec2 originalScale = rect.Scale();
};

// Flashes the text that carries it.
class TextAnimator : public engine::Behaviour {
 public:
  void PlayFlashAnimation();

 private:
  engine::Routine Flash();
  void SetLit(bool lit) const;

  const engine::Text text = GetObject().As<engine::Text>();
  const Color flashColor = Field("flashColor").Or(Color::FromRgb(0xFFEB04));
  const float flashDuration = Field("flashDuration").Or(0.1f);
  const int flashCount = Field("flashCount").Or(5);
  const float scaleMultiplier = Field("scaleMultiplier").Or(1.3f);
  const Color originalColor = text.GetColor();
  const Vec2 originalScale = text.Scale();
};
