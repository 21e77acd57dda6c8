/*
 * Fades a black image, stopping the running fade before another begins or the alpha is set
 * outright, so two never fight over it.
 */
#include "online_match/hud/transit_screen.h"

#include "ui/animations/progress.h"

REGISTER_BEHAVIOUR(TransitScreen);

void TransitScreen::Fade(float from, float to) {
  fading.Stop();
  fading = StartRoutine(
      Progress(defaultTrasitionTime / 2, [=, this](float t) { image.SetAlpha(Lerp(from, to, t)); }));
}

void TransitScreen::StopTransit(bool fade) {
  fading.Stop();
  image.SetAlpha(fade ? 1 : 0);
}
