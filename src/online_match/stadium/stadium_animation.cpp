/*
 * Keeps the stadium's flags out of step and makes its lights flicker, each light drawing from its
 * own seed.
 */
#include "online_match/stadium/stadium_animation.h"

REGISTER_BEHAVIOUR(FlagAnimationOffset);
REGISTER_BEHAVIOUR(Flicker);

namespace {

constexpr float kShortestFlame = 0.01f;
constexpr float kLongestFlame = 0.2f;

}  // namespace

void FlagAnimationOffset::OnEnable() {
  constexpr std::string_view kWave = "Take 001";
  animator->Play(kWave, engine::Rng().Value() * animator->LengthOf(kWave));
}

std::uint64_t Flicker::NextSeed() {
  static std::uint64_t seed = 0;
  return ++seed;
}

void Flicker::OnEnable() {
  lit = true;
  left = random.Range(kShortestFlame, kLongestFlame);
  light.SetActive(true);
}

void Flicker::OnUpdate() {
  // Leftover time carries over: lit with -0.04 left and an offtime of 0.1, the light goes dark
  // with 0.06 to run.
  for (left -= engine::WorldDeltaTime(); left <= 0; lit = !lit) {
    left += lit ? offtime : random.Range(kShortestFlame, kLongestFlame);
  }
  if (light.IsActive() != lit) light.SetActive(lit);
}
