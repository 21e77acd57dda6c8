#include "core/records/constants.h"
#include "engine/application.h"
#include "engine/behaviour.h"

// Fixes the frame rate. The engine paces frames by its own timer, not by the display's refresh.
class FrameRate : public engine::Behaviour {
  void OnCreate() override { engine::SetTargetFrameRate(static_cast<int>(targetFrameRate)); }

  float targetFrameRate = Field("targetFrameRate").Or(Constants::TargetFrameRate);
};

REGISTER_BEHAVIOUR(FrameRate);
