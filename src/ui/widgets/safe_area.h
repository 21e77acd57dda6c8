#pragma once

#include "engine/behaviour.h"

// Sits on a SafeArea item, and makes room in it for the home screen's banner ad.
class SafeArea : public engine::Behaviour {
 public:
  void SetTransform(float bannerHeightPixels);
};
