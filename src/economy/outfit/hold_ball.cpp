#include "engine/behaviour.h"
#include "engine/node.h"

// Puts a ball into a character's hand for as long as it is enabled.
class HoldBall : public engine::Behaviour {
  void OnEnable() override {
    base::log::Debug("Script enabled");
    ball = engine::Instantiate(football, hand);
  }

  void OnDisable() override { ball.Destroy(); }

  const engine::Node hand = Field("hand");
  const engine::Template football = Field("football");
  engine::Object ball;
};

REGISTER_BEHAVIOUR(HoldBall);
