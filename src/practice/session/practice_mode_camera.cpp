#include "engine/behaviour.h"
#include "engine/node.h"

// A camera that sees the goal through a player's eyes.
class PracticeModeCamera final : public engine::Behaviour {
 public:
  void SetCameraToPlayer(Vec3 playerPos) const {
    const auto camera = GetObject().As<engine::Node>();
    camera.SetPosition(playerPos + Offset);
    camera.LookAt(Goal.Position());
  }

 private:
  engine::Node Goal = Field("goal");
  Vec3 Offset = Field("offset").Or(Vec3{0, 1.66f, 0});
};

REGISTER_BEHAVIOUR(PracticeModeCamera);
