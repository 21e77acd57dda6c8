#include "engine/node.h"
#include "engine/world/particles.h"
#include "engine/world/triggers.h"

// A board that bursts when the ball goes through it. Its object also carries a TriggerBox.
class ShotBoard final : public engine::Behaviour {
  void OnCreate() override {
    GetObject().Get<engine::TriggerBox>()->entered.Add(this, &ShotBoard::OnTouched);
  }

  void OnTouched(engine::Object other) {
    if (other.Tag() == "Ball") PlayParticleSystem();
  }

  void PlayParticleSystem() const {
    particleSystem->GetObject().As<engine::Node>().SetPosition(GetObject().As<engine::Node>().Position());
    particleSystem->Play();
    GetObject().SetActive(false);
  }

  engine::Ref<engine::Particles> particleSystem = Field("particleSystem");
};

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

REGISTER_BEHAVIOUR(ShotBoard);
REGISTER_BEHAVIOUR(PracticeModeCamera);
