#pragma once

#include <optional>

#include "base/math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
  TouchPhase phase = TouchPhase::Began;
  // In screen pixels, upwards from the bottom left.
  Vec2 position{};
  Vec2 delta{};
  // Whether the finger came down on a button or another control.
  bool overControl = false;
};

// The finger, if one is down or was lifted in this frame. Began and Ended each last exactly one frame.
std::optional<Touch> CurrentTouch();

enum class Key { Back, Space, Enter, Left, Right, Up, Down };

// Whether the key went down since the last frame. Letters and digits are given in upper case.
bool KeyPressed(Key key);
bool KeyPressed(char key);
bool KeyHeld(char key);

// While input is blocked, new touches and key presses reach neither the controls nor the game.
void BlockInput(bool blocked);

}  // namespace engine
