#include "engine/behaviour.h"
#include "engine/node.h"

// Keeps its node where another one is.
class LockTarget : public engine::Behaviour {
  void OnUpdate() override {
    if (target) node.SetPosition(target.Position());
  }

  const engine::Node node = GetObject().As<engine::Node>();
  const engine::Node target = Field("target").Or(engine::Node());
};

REGISTER_BEHAVIOUR(LockTarget);
