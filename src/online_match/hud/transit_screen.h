#pragma once

#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"

// The black that a match cuts through between turns. A fade always starts from its own end of the way.
class TransitScreen : public engine::Behaviour {
 public:
  // To black, and from it.
  void FadeIn() { Fade(0, 1); }
  void FadeOut() { Fade(1, 0); }
  // At once: black when `fade`, else clear.
  void StopTransit(bool fade);
  bool isTransitioning() const { return fading.IsRunning(); }

 private:
  void Fade(float from, float to);

  engine::Widget image = GetObject().As<engine::Widget>();
  // There and back: one fade takes half of it.
  float defaultTrasitionTime = Field("defaultTrasitionTime").Or(2.0f);
  engine::Task fading;
};
