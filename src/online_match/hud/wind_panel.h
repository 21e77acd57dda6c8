#pragma once

#include "engine/animation/tween.h"
#include "engine/behaviour.h"

// Announces the turn's wind in the middle of the screen, then moves up out of the way.
class WindPanel : public engine::Behaviour {
 public:
  // `wind` is in km/h, positive to the striker's right; no wind hides the panel.
  void Show(float wind, bool isMyTurn);
  void Reset();

 private:
  engine::Widget panel = GetObject().As<engine::Widget>();
  engine::Text data = Field("data");
  engine::Widget arrow = Field("arrow");
  Vec2 parkedOffset = Field("parkedOffset");
  engine::Tween entrance;
};
