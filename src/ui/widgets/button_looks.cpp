/*
 * Ties the look of buttons and toggles to their state through handlers added when the behaviours
 * start.
 */
#include "ui/widgets/button_looks.h"

REGISTER_BEHAVIOUR(InteractableButton);
REGISTER_BEHAVIOUR(PointerScale);
REGISTER_BEHAVIOUR(ToggleImageSwap);

void InteractableButton::SetInteractable(bool state) {
  button.SetInteractable(state);
  image.SetPicture(state ? EnabledImage : DisabledImage);
}

void PointerScale::OnStart() {
  button.OnPress().Add(this, [this] { ScaleTo(PointerDownScale, engine::Ease::OutQuad); });
  // The scale is read once, here, before any press can shrink the button, so a release returns to
  // the true size.
  button.OnRelease().Add(
      this, [this, originalScale = button.Scale()] { ScaleTo(originalScale, engine::Ease::OutBounce); });
}

void PointerScale::ScaleTo(Vec2 scale, engine::Ease ease) {
  // Ends the tween of a quick earlier press, which would otherwise pull against the new one.
  scaling.Kill();
  scaling = engine::ScaleTo(button, scale, TweenTime).SetEase(ease);
}

void ToggleImageSwap::OnCreate() {
  toggle.OnChange().Add(this, &ToggleImageSwap::Apply);
  Apply();
}
