/*
 * Scales the button up on a press and back on release, both through AnimateScale, which replaces a
 * running tween.
 */
#include "ui/language/language_button_ui.h"

#include "engine/animation/tween.h"

REGISTER_BEHAVIOUR(LanguageButtonUI);

void LanguageButtonUI::OnCreate() {
  button.OnPress().Add(this, &LanguageButtonUI::OnPointerEnter);
  button.OnRelease().Add(this, &LanguageButtonUI::OnPointerExit);
}

void LanguageButtonUI::OnPointerEnter() {
  if (button.IsInteractable()) AnimateScale(hoverScale);
}

// Release does not ask whether the button is interactable, so one switched off during the press
// still shrinks back.
void LanguageButtonUI::OnPointerExit() { AnimateScale(1); }

void LanguageButtonUI::OnDisable() {
  engine::KillTweens(button);
  // A tween killed midway would leave the button at a size in between.
  button.SetScale(originalScale);
}

void LanguageButtonUI::AnimateScale(float factor) {
  if (!enableHoverAnimation || !IsActiveAndEnabled()) return;
  engine::KillTweens(button);
  // The target is worked out from the first scale, not the present one, so quick presses do not
  // add up.
  engine::ScaleTo(button, originalScale * factor, animationDuration).SetEase(engine::Ease::OutQuad);
}
