#include "match/goal/stopper_manager.h"

#include "engine/character/character_animator.h"
#include "match/game_manager.h"

namespace {

// How hard a figure is hit.
enum class StrikeType { soft, medium, strong };

}  // namespace

void StopperManager::OnEnable() {
  if (const auto manager = GameManager::Instance()) {
    manager->SwitchTurnAction.Add(this, &StopperManager::CheckValidStopper);
  }
}

void StopperManager::CheckValidStopper() {
  CleanUp();
  const auto& turn = Scene().Online()->switchTurnData;
  if (!turn || !turn->stopperData.showStopper) return;
  for (Vec3 position : turn->stopperData.stoppersPos) {
    stoppers.push_back(engine::Instantiate(stopper, GetObject()).As<engine::Node>());
    stoppers.back().SetPosition(position);
    stoppers.back().Set("place", static_cast<int>(stoppers.size()));
  }
}

void StopperManager::CleanUp() {
  for (const engine::Node& figure : std::exchange(stoppers, {})) figure.Destroy();
}

void StopperManager::AnimateStopper() const {
  const StrikerOutputValues& shot = Records().strikerOutputValues;
  if (shot.stopperHitIndex < 0 || shot.stopperHitIndex >= std::ssize(stoppers)) return;
  const auto blow =
      std::clamp(static_cast<StrikeType>(shot.stopperHitSpeed), StrikeType::soft, StrikeType::strong);
  stoppers[shot.stopperHitIndex].GetInChildren<engine::CharacterAnimator>()->SetInteger(
      "trigger", static_cast<int>(blow));
}

REGISTER_BEHAVIOUR(StopperManager);
