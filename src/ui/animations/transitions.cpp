/*
 * Supplies the Play and Reset routines that ScreenAnimations runs when a part comes or goes. Those
 * that need frames drive a widget through Progress, often with one function of a presence that
 * Reset feeds backwards. TriggerAnimationComponent instead sets a trigger and waits. It and
 * EaseTransition also raise `finished`, which is separate from the callback given to PlayAnim or
 * ResetAnim.
 */
#include "ui/animations/transitions.h"

#include <numbers>

#include "ui/animations/progress.h"

REGISTER_BEHAVIOUR(ButtonAnim);
REGISTER_BEHAVIOUR(CanvasGroupScale);
REGISTER_BEHAVIOUR(CanvasGroupTransition);
REGISTER_BEHAVIOUR(EaseTransition);
REGISTER_BEHAVIOUR(ImageFill);
REGISTER_BEHAVIOUR(TextTransition);
REGISTER_BEHAVIOUR(ToggleScaler);
REGISTER_BEHAVIOUR(TriggerAnimationComponent);

using engine::Routine;

Routine CanvasGroupTransition::Play() {
  return Progress(AnimDuration, [this](float t) { Show(t); });
}

Routine CanvasGroupTransition::Reset() {
  return Progress(AnimDuration, [this](float t) { Show(1 - t); });
}

void CanvasGroupTransition::Show(float presence) {
  // A presence of 0 puts the widget at minus Offset, and 1 at no offset at all.
  widget.SetOffset(Offset * (presence - 1));
  widget.SetAlpha(presence);
}

Routine CanvasGroupScale::Play() {
  return Progress(AnimDuration, [this](float t) { Show(t); });
}

Routine CanvasGroupScale::Reset() {
  return Progress(AnimDuration, [this](float t) { Show(1 - t); });
}

void CanvasGroupScale::Show(float presence) {
  widget.SetScale(Lerp(InitialScale, FinalScale, presence));
  widget.SetAlpha(presence);
}

Vec2 ButtonAnim::CollapsedScale() const {
  switch (AnimOpenType) {
    case OpenType::VerticalOpen: return {openScale.x, 0};
    case OpenType::HorizontalOpen: return {0, openScale.y};
    case OpenType::HorizontalVerticalOpen: return {0, 0};
  }
  throw std::out_of_range("type");
}

Routine ButtonAnim::Fold(bool opens) {
  // Switched before the scaling in both directions, so a closing part folds up without its
  // children.
  for (const engine::Object& child : widget.Children()) child.SetActive(opens);
  co_await Progress(AnimDuration, [this, opens](float t) {
    widget.SetScale(Lerp(CollapsedScale(), openScale, opens ? t : 1 - t));
  });
}

void ImageFill::OnCreate() {
  if (!IsTrigger) PlayAnim();
}

Routine ImageFill::Play() {
  return Progress(AnimDuration, [this](float t) { image.SetFillAmount(t); });
}

Routine ImageFill::Reset() {
  return Progress(AnimDuration, [this](float t) { image.SetFillAmount(1 - t); });
}

Routine TextTransition::Play() {
  base::log::Debug("Playing Animation");
  return Progress(AnimDuration, [this](float t) {
    widget.SetOffset(Offset * (t - 1));
    widget.SetAlpha(t);
  });
}

Routine TextTransition::Reset() {
  widget.SetAlpha(0);
  // Makes this a coroutine that ends without waiting for a frame.
  co_return;
}

Routine ToggleScaler::Play() {
  return Progress(duration, [this](float t) {
    // The sine is 0 at both ends and 1 halfway, so the pulse peaks at `onScale` and ends on
    // `offScale`.
    widget.SetScale(Lerp(offScale, onScale, std::sin(std::numbers::pi_v<float> * t)));
  });
}

void EaseTransition::OnStart() {
  if (!startsViaTrigger) After(animStartTime, [this] { PlayAnim(); });
}

Routine EaseTransition::MoveTo(Vec2 target) {
  // Each frame closes a growing share of what is left, so by now the rest of the way no longer shows.
  constexpr float kAsGoodAsDone = 0.7f;
  // A part that is already in place ends here, without raising `finished`.
  if (widget.Offset() == target) co_return;
  bool hasReported = false;
  co_await Progress(animDuration, [&](float t) {
    // Starts from the current offset, not a stored one, so a move that replaces another goes on
    // from where that one stood. The last call sets the target itself, so that no rounding is left
    // over.
    widget.SetOffset(t < 1 ? Lerp(widget.Offset(), target, t) : target);
    // The exchange lets only the first call past the threshold report.
    if (t >= kAsGoodAsDone && !std::exchange(hasReported, true)) finished.SafeInvoke();
  });
}

Routine TriggerAnimationComponent::Fire(const char* trigger) {
  animator->SetTrigger(trigger);
  co_await engine::Seconds(waitTime);
  finished.SafeInvoke();
}
