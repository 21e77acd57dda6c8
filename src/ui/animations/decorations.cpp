/*
 * Keeps idle screens moving, with routines that set a widget's offset, scale or colour and with a
 * timed Animator trigger. The bounces and the float loop by themselves, while the pulse, the fade
 * and the glare go through Progress, which hands them a share from 0 to 1. For the last two,
 * PlayAfterDelay schedules PlayAnim, which starts Run, which calls the subclass's Show.
 */
#include "ui/animations/decorations.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "ui/animations/progress.h"

REGISTER_BEHAVIOUR(AnimatorFire);
REGISTER_BEHAVIOUR(BloomUI);
REGISTER_BEHAVIOUR(BounceAnimation);
REGISTER_BEHAVIOUR(ColourBounce);
REGISTER_BEHAVIOUR(FadeOut);
REGISTER_BEHAVIOUR(FloatAnim);
REGISTER_BEHAVIOUR(GlareAnimScript);

using engine::Routine;

namespace {

// Rises to one half in the middle, and falls back.
float ThereAndBack(float t) { return std::min(t, 1 - t); }

}  // namespace

void AnimatorFire::OnStart() {
  Every(0, 10, [this] { animator->SetTrigger("TriggerAgain"); });
}

void BloomUI::OnStart() {
  if (randomOffset) startOffset = engine::Rng().Range(0.0f, 5.0f);
  if (bloomState == BloomState::AUTOMATED) PlayAnim();
}

void BloomUI::PlayAnim() {
  // Read only while no pulse runs: in the middle of one the scale is partly grown, and ResetAnim
  // would later restore that.
  if (!pulse.IsRunning()) restingScale = widget.Scale();
  pulse.Stop();
  pulse = StartRoutine(Pulse());
}

void BloomUI::ResetAnim() {
  pulse.Stop();
  widget.SetScale(restingScale);
}

Routine BloomUI::Pulse() {
  do {
    // Waited before every pulse, not only the first, since it is inside the loop.
    co_await engine::Seconds(startOffset);
    // Shown on the decorations' beat, so that a screen left alone draws nothing between two beats; a pulse
    // that is not followed by another still ends exactly where it began.
    double shownBeat = engine::DecorationTime();
    co_await Progress(expandRate, [&](float t) {
      const double beat = engine::DecorationTime();
      const bool onANewBeat = std::exchange(shownBeat, beat) != beat;
      // With a `scale` of 3, the middle of the pulse shows Lerp(1, 3, 0.5), which is 2.
      if (onANewBeat || (t == 1 && !isRepeating)) widget.SetScale(Lerp(1.0f, scale, ThereAndBack(t)));
    });
  } while (isRepeating);
}

void BounceAnimation::OnEnable() {
  if (!trigger) PlayAnim();
}

void BounceAnimation::OnDisable() {
  if (!trigger) ResetAnim();
}

void BounceAnimation::PlayAnim() {
  StopAllRoutines();
  StartRoutine(Bounce());
}

void BounceAnimation::ResetAnim() {
  StopAllRoutines();
  widget.SetOffset(start);
}

Routine BounceAnimation::Bounce() {
  // At a speed of 90 a full swing takes four seconds. Wrapping at 360 keeps the phase small, so
  // that it does not lose float precision.
  for (float phase = 0;; phase = Repeat(phase + engine::DeltaTime() * speed, 360)) {
    widget.SetOffset(start + movementOffset * std::sin(glm::radians(phase)));
    co_await engine::NextFrame();
  }
}

void ColourBounce::PlayAnim() {
  StopAllRoutines();
  StartRoutine(Bounce());
}

void ColourBounce::ResetAnim() {
  StopAllRoutines();
  image.SetColor(startColor);
}

Routine ColourBounce::Bounce() {
  for (float elapsed = 0;; elapsed += engine::DeltaTime() * speed) {
    // The share swings from -0.6 to 1.6, so it spends a while beyond 0 and beyond 1. At a speed of
    // 1 a full cycle takes 20 pi, about 63 seconds.
    image.SetColor(
        Lerp(startColor, endColor, 1.1f * std::sin(0.1f * elapsed - std::numbers::pi_v<float> / 2) + 0.5f));
    co_await engine::NextFrame();
  }
}

Routine FloatAnim::Float() {
  // On the decorations' beat, so that it moves in the same frames as the others on the screen.
  const double start = engine::DecorationTime();
  // A rate of zero or less ends the routine before the division. With a rate of 3, 4.5 seconds
  // give 1.5 cycles, so t is 0.5 and the offset is at its peak.
  while (rate > 0) {
    const double cycles = (engine::DecorationTime() - start) / rate;
    const auto t = static_cast<float>(cycles - std::floor(cycles));
    widget.SetOffset(rest + widget.InWholePixels(Vec2(0, yDelta * ThereAndBack(t))));
    co_await engine::NextFrame();
  }
}

void TimedDecoration::PlayAfterDelay(float longestRandomDelay) {
  if (startsViaTrigger) return;
  if (randomStartTime) animStartTime = engine::Rng().Range(0.0f, longestRandomDelay);
  After(animStartTime, [this] { PlayAnim(); });
}

void TimedDecoration::PlayAnim() {
  StopAllRoutines();
  StartRoutine(Run());
}

Routine TimedDecoration::Run() {
  do {
    co_await Progress(animDuration, [this](float t) { Show(t); });
    co_await engine::Seconds(animRepeatTime);
  } while (isRepeating);
}

void FadeOut::OnStart() { PlayAfterDelay(5); }

void FadeOut::Show(float progress) {
  if (progress == 0) from = image.GetColor();
  image.SetColor(Lerp(from, from.WithAlpha(0), progress));
}

void GlareAnimScript::OnEnable() {
  // Holds the glare at its starting place during the delay too.
  Show(0);
  PlayAfterDelay(3);
}

void GlareAnimScript::Show(float progress) {
  const Vec2 axis = direction == TransitionDirection::Horizontal ? Vec2(1, 0) : Vec2(0, 1);
  const Vec2 parent = glare.Parent().As<engine::Widget>().Size();
  // A glare of 100 over a parent of 300 goes from -200 to 350; `axis` zeroes the other coordinate.
  glare.SetLocalPosition(axis *
                         Lerp(-(glare.Size() + parent) / 2.0f, parent + glare.Size() / 2.0f, progress));
}
