#pragma once

#include "engine/animation/keyframes.h"
#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"

// The speedometer, which runs up to the speed of the local striker's shot.
class StrikerShootSpeed : public engine::Behaviour {
 public:
  // The last speed shown.
  static inline int analyticsSpeed = 0;

  void ShowSpeed(int mockSpeed);
  void ResetSpeed();

 private:
  void OnEnable() override { ResetSpeed(); }
  void OnDisable() override { ResetSpeed(); }
  void OnPause(bool) override { ResetSpeed(); }
  void ShowDial(float reading, float fill);

  engine::Widget Needle = Field("needle");
  engine::Image ImageFill = Field("imageFill");
  engine::Text Speed = Field("speed");
  float TimeToFill = Field("timeToFill");
  engine::Keyframes<Color> SpeedGradient{
      {{0, Field("slowColor")}, {0.5f, Field("middleColor")}, {1, Field("fastColor")}}};
};
