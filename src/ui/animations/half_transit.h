#pragma once

#include "engine/behaviour.h"

// Keeps its full-screen sprite black until it is asked to reveal the scene.
class HalfTransit : public engine::Behaviour {
 public:
  engine::Routine StartHalfTransit();

 private:
  void OnCreate() override;

  float rate = Field("rate").Or(1.5f);
};
