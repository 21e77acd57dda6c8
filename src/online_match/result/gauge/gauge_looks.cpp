/*
 * Gives the bonus gauge its look and movement: the colours and factors of the dial, the pulse of
 * its button and the flash of its text. The dial is dressed once per layout and then relit as the
 * pointer moves. The button and the text scale from a size remembered at creation, so an
 * interrupted movement leaves no lasting change.
 */
#include "online_match/result/gauge/gauge_looks.h"

#include "engine/assets/localisation.h"
#include "ui/animations/progress.h"

REGISTER_BEHAVIOUR(GaugeMultiplierVisual);
REGISTER_BEHAVIOUR(GetMoreButtonController);
REGISTER_BEHAVIOUR(TextAnimator);

constexpr float kRestBetweenPulses = 0.2f;

void GaugeMultiplierVisual::Init(const GaugeMultiplierConfigSO& config,
                                 const GaugeMultiplierDatabase& database) const {
  // Section i takes the factor at position i of the layout. A factor that the database can't
  // resolve leaves its section as the template drew it.
  for (std::size_t i = 0; i < sections.size(); ++i) {
    const auto value = database.GetGaugeMultiplierByType(config.sectionMultipliers[i]);
    if (!value) continue;
    sections[i].SetColor(value->color);
    sections[i].Set("factor", engine::Localise("Gauge_Factor", {{"factor", Factor(value->multiplierValue)}}));
  }
  buttonImage.Set("tone", config.buttonTone);
}

std::string GaugeMultiplierVisual::Factor(float multiplier) {
  return engine::LocaliseDecimal(multiplier, 2, base::Zeros::Drop);
}

// An empty section equals no index, so all the sections go dark.
void GaugeMultiplierVisual::Highlight(std::optional<int> section) const {
  for (int i = 0; i < SectionAngles::kSectionCount; ++i) sections[i].Set("lit", section == i);
}

void GetMoreButtonController::OnEnable() {
  button.OnClick().Add(this, &GetMoreButtonController::OnClick);
  StartRoutine(Pulse());
}

// Stopping in mid-swell would leave the button at an odd size, hence the reset.
void GetMoreButtonController::OnDisable() {
  StopAllRoutines();
  rect.SetScale(originalScale);
}

// Ends the pulse for good, until OnEnable starts it again.
void GetMoreButtonController::OnClick() {
  StopAllRoutines();
  StartRoutine(Swell(clickScaleDown, clickDuration));
}

engine::Routine GetMoreButtonController::Pulse() {
  for (;;) {
    co_await Swell(pulseScale, pulseDuration / 2);
    co_await engine::Seconds(kRestBetweenPulses);
  }
}

// Over the whole run t goes from 0 to 1, and outward rises from 0 to 1 at the half and falls back.
// With a scale of 0.9, t = 0.5 gives 0.9 of the original size, and t = 1 the original again.
engine::Routine GetMoreButtonController::Swell(float scale, float seconds) {
  return Progress(2 * seconds, [this, scale](float t) {
    const float outward = 1 - std::abs(2 * t - 1);
    rect.SetScale(originalScale * Lerp(1.0f, scale, glm::smoothstep(0.0f, 1.0f, outward)));
  });
}

void TextAnimator::PlayFlashAnimation() {
  StopAllRoutines();
  StartRoutine(Flash());
}

// Each flash is a lit step and an unlit one. A flashCount of 5 gives steps 0 to 9, and the last,
// being odd, leaves the text in its original look.
engine::Routine TextAnimator::Flash() {
  for (int step = 0; step < 2 * flashCount; ++step) {
    SetLit(step % 2 == 0);
    co_await engine::Seconds(flashDuration);
  }
}

void TextAnimator::SetLit(bool lit) const {
  text.SetColor(lit ? flashColor : originalColor);
  text.SetScale(originalScale * (lit ? scaleMultiplier : 1));
}
