/*
 * Rewrites a text once per step, with two, three, then one dot after the word.
 */
#include "ui/animations/ellipses_animation.h"

engine::Routine EllipsesAnimation::Animate(EllipsesAnimation self, int steps) {
  for (int step = 0; step < steps; ++step) {
    self.text.SetText(self.word + std::string((step + 1) % 3 + 1, '.'));
    co_await engine::Seconds(self.waitTime);
  }
}
