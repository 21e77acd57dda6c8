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

REGISTER_BEHAVIOUR(ShotBoard);
