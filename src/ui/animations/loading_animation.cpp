/*
 * Runs two endless routines side by side, one turning the picture and one cycling the dots, and
 * restarts both together.
 */
#include "ui/animations/loading_animation.h"

#include "ui/animations/ellipses_animation.h"

REGISTER_BEHAVIOUR(LoadingAnimation);

void LoadingAnimation::SetAnimText(std::string word) {
  animText = std::move(word);
  image.SetActive(true);
  text.SetActive(true);
  Restart();
}

void LoadingAnimation::StopAnimation(const std::string& word, bool isIconVisible, bool isAnimTextVisible) {
  // Stopped first, or the dots' routine could overwrite the final word.
  StopAllRoutines();
  image.SetRotation(0);
  image.SetActive(isIconVisible);
  text.SetActive(isAnimTextVisible);
  text.SetText(word);
}

void LoadingAnimation::Restart() {
  constexpr float kDotTime = 0.5f;
  StopAllRoutines();
  StartRoutine(Rotate());
  StartRoutine(EllipsesAnimation(text, animText, kDotTime).AnimateText(std::numeric_limits<int>::max()));
}

engine::Routine LoadingAnimation::Rotate() {
  for (float progress = 0;; progress = Repeat(progress + engine::DeltaTime() / Duration, 1)) {
    // Negative, so that the angle runs from 0 to -360; the ease applies within each turn.
    image.SetRotation(-360 * engine::Eased(Animation, progress));
    co_await engine::NextFrame();
  }
}
