#pragma once

#include "engine/canvas/widgets.h"
#include "engine/routine.h"

// Nudges a player who hesitates: the tutorial's hand swipes away from the ball.
class HandGesture {
 public:
  explicit HandGesture(engine::Widget hand);

  // Puts the hand on the ball.
  void ShowHand(bool show) const;
  // After `delay` seconds, swipes `frequency` times: at the goal for a striker, else sideways. The owner runs
  // it, and must not let it outlive this object.
  engine::Routine ShootHandGesture(int frequency, bool striker, float delay) const;
  void SetSpeed(float unitsPerSecond) { speed = unitsPerSecond; }

 private:
  Vec2 PickEndPoint(bool striker) const;

  engine::Widget hand;
  float speed = 300;
};
