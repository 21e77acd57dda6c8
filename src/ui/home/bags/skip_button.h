#pragma once

#include <string>

#include "base/math.h"
#include "engine/canvas/widgets.h"

// The prompt's button that skips part of the wait for a rewarded ad: its label and how available it looks.
class SkipButton {
 public:
  SkipButton() = default;
  SkipButton(engine::Button button, engine::Text text, engine::Image icon)
      : _targetButton(std::move(button)), _text(std::move(text)), _skipIcon(std::move(icon)) {}

  void SetSkip(int timeInMinutes) const;
  // While another bag unlocks, no skip is offered.
  void SetAnotherBagUnlocking() const;

  // "Skip" over the time that the ad takes off: "45 minutes", "1 hour", "1 hr 30 min".
  static std::string GetAppropriateTimeString(int timeInMinutes);
  static Color GetWhiteWithOpacity(float opacity) { return {1, 1, 1, opacity}; }

  const engine::Button& Button() const { return _targetButton; }

 private:
  engine::Button _targetButton;
  engine::Text _text;
  engine::Image _skipIcon;
};
