#pragma once

#include "engine/behaviour.h"
#include "engine/node.h"

namespace Simulation {

// A coloured box to hold against the goal, to see a measurement.
class TestPlane : public engine::Behaviour {
 public:
  // From its middle to either side.
  void SetWidth(float width) const;
  void SetRadius(float radius) const;
  // It stays on the ground.
  void SetHeight(float height) const;

 private:
  void OnCreate() override { box.Set("color", color); }

  engine::Node box = GetObject().As<engine::Node>();
  Color color = Field("color");
};

}  // namespace Simulation
