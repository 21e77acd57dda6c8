/*
 * SetValues fills and shows the toast, then starts the routine that waits, fades it, deactivates
 * it and raises the event.
 */
#include "ui/popups/fading_feedback.h"

#include "ui/animations/progress.h"

REGISTER_BEHAVIOUR(FadingFeedback);

void FadingFeedback::SetValues(const Values& values) {
  GetObject().SetActive(true);
  iconImage.SetPicture(values.iconSprite ? values.iconSprite : spinner);
  infoText.SetActive(!values.infoText.empty());
  infoText.SetText(values.infoText);
  if (values.isAnimating) {
    loadingAnimation->SetAnimText(values.animText);
  } else {
    loadingAnimation->StopAnimation(values.animText, static_cast<bool>(values.iconSprite), false);
  }

  popUpCanvasGroup.SetAlpha(values.initialAlpha);
  // Without this, the fade of an earlier message would go on and hide the new one too soon.
  StopAllRoutines();
  if (values.isFading) StartRoutine(Fade(values.delay));
}

engine::Routine FadingFeedback::Fade(float delay) {
  constexpr float kFadeTime = 1;
  co_await engine::Seconds(delay);
  // The alpha is read once the delay is over: from 0.8, a t of 0.5 gives 0.4.
  co_await Progress(kFadeTime, [this, from = popUpCanvasGroup.Alpha()](float t) {
    popUpCanvasGroup.SetAlpha(Lerp(from, 0.0f, t));
  });
  GetObject().SetActive(false);
  faded.SafeInvoke();
}
