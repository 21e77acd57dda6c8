#include "online_match/stadium/stadium_animation.h"

REGISTER_BEHAVIOUR(FlagAnimationOffset);
REGISTER_BEHAVIOUR(Flicker);

void FlagAnimationOffset::OnEnable() {
  constexpr std::string_view kWave = "Take 001";
  animator->Play(kWave, engine::Rng().Value() * animator->LengthOf(kWave));
}

engine::Routine Flicker::Cycle() {
  while (true) {
    light.SetActive(true);
    co_await engine::Seconds(engine::Rng().Range(0.01f, 0.2f));
    light.SetActive(false);
    co_await engine::Seconds(offtime);
  }
}
