#pragma once

#include <string>

#include "engine/canvas/widgets.h"
#include "engine/routine.h"

// A word followed by running dots, for while the server is being waited for. Its owner runs AnimateText.
class EllipsesAnimation {
 public:
  static constexpr int kDefaultSteps = 300;

  EllipsesAnimation(engine::Text text, std::string word, float waitTime)
      : text(std::move(text)), word(std::move(word)), waitTime(waitTime) {}

  // The routine has a copy of its own, so this object need not last.
  engine::Routine AnimateText(int steps = kDefaultSteps) const { return Animate(*this, steps); }

 private:
  static engine::Routine Animate(EllipsesAnimation self, int steps);

  engine::Text text;
  std::string word;
  float waitTime;
};
