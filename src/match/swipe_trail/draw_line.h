#pragma once

#include <vector>

#include "engine/behaviour.h"

// The line that one swipe leaves on the canvas: a smooth stroke that swells from its tail to the finger.
class DrawLine : public engine::Behaviour {
 public:
  // In canvas units.
  void AddPoint(Vec2 point);
  // Fades, and then destroys its object.
  void PlayFadeAnimation();

 private:
  float lineThickness = Field("lineThickness");  // From the middle of the line to its edge, at the finger.
  float fadeSeconds = Field("fadeSeconds");
  std::vector<Vec2> points;
};
