#pragma once

#include <functional>

#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"

// Has the tutorial's hand show one swipe over and over.
class HandMovement : public engine::Behaviour {
 public:
  // The points are fractions of the screen, from its bottom left.
  void AnimateTo(Vec2 startPosition, Vec2 endPosition, float delay);
  // Rests at the start, then swipes once in `seconds` so as to arrive `endsIn` seconds from now;
  // `onStroke` runs as the stroke begins.
  void StrokeAt(Vec2 startPosition, Vec2 endPosition, float endsIn, float seconds,
                std::function<void()> onStroke);
  void StopAnimations();

 private:
  void OnPause(bool paused) override {
    if (paused) StopAnimations();
  }
  engine::Routine Animate(Vec2 from, Vec2 to, float delay);
  engine::Routine Stroke(Vec2 from, Vec2 to, float endsIn, float seconds, std::function<void()> onStroke);

  engine::Widget hand = GetObject().As<engine::Widget>();
  float Speed = Field("speed").Or(1.0f);
};
