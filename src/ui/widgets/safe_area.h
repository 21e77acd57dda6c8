#pragma once

#include "engine/behaviour.h"

// Sits on a SafeArea item, and makes room in it for the home screen's banner ad. The room is kept from the
// screen's first frame whenever a banner may come, so that nothing moves when it does.
class SafeArea : public engine::Behaviour {
 public:
  void SetTransform(float bannerHeightPixels);

 private:
  void OnEnable() override;
  void Reserve(float shareOfScreen);
};
