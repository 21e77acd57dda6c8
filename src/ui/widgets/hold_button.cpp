/*
 * Press and release raise the events and switch the text weight at once, while OnUpdate moves the
 * colours gradually.
 */
#include "ui/widgets/hold_button.h"

REGISTER_BEHAVIOUR(HoldButton);

void HoldButton::OnStart() {
  button.OnPress().Add(this, [this] { SetPressed(true); });
  button.OnRelease().Add(this, [this] { SetPressed(false); });
  Apply();
}

void HoldButton::SetPressed(bool pressed) {
  constexpr int kBoldest = 900;
  (pressed ? OnPointerDownEvent : OnPointerUpEvent).SafeInvoke();
  TargetText.Set("weight", pressed ? kBoldest : restingWeight);
}

void HoldButton::OnUpdate() {
  const float scrub = MoveTowards(timeScrub, button.IsHeld() ? TransitionDuration : 0, engine::DeltaTime());
  // With a duration of 0.2 and frames of 0.05, holding reaches full colour in four steps, the
  // first at ratio 0.25. At rest nothing changes, so Apply is skipped.
  if (std::exchange(timeScrub, scrub) != scrub) Apply();
}

void HoldButton::Apply() {
  const float ratio = InverseLerp(0, TransitionDuration, timeScrub);
  TargetGraphic.SetColor(Lerp(BaseBackgroundColor, EnabledBackgroundColor, ratio));
  TargetText.SetColor(Lerp(BaseTextColor, EnabledTextColor, ratio));
}
