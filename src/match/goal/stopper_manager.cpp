#include "match/goal/stopper_manager.h"

#include <utility>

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
  const auto& turn = Scene().Online()->switchTurnData;
  const bool hasWall = turn && turn->stopperData.showStopper;
  shown = hasWall ? turn->stopperData.stoppersPos.size() : 0;
  while (stoppers.size() < shown) {
    stoppers.push_back(engine::Instantiate(stopper, GetObject()).As<engine::Node>());
    stoppers.back().Set("place", static_cast<int>(stoppers.size()));
  }
  for (std::size_t i = 0; i < stoppers.size(); ++i) {
    engine::Node& figure = stoppers[i];
    figure.SetActive(i < shown);
    if (i >= shown) continue;
    figure.SetPosition(turn->stopperData.stoppersPos[i]);
    // Standing again, whatever the last shot did to him.
    if (const auto animator = figure.GetInChildren<engine::CharacterAnimator>()) animator->Restart();
  }
}

void StopperManager::AnimateStopper() const {
  const StrikerOutputValues& shot = Records().strikerOutputValues;
  if (shot.stopperHitIndex < 0 || std::cmp_greater_equal(shot.stopperHitIndex, shown)) return;
  const auto blow =
      std::clamp(static_cast<StrikeType>(shot.stopperHitSpeed), StrikeType::soft, StrikeType::strong);
  stoppers[shot.stopperHitIndex].GetInChildren<engine::CharacterAnimator>()->SetInteger(
      "trigger", static_cast<int>(blow));
}

REGISTER_BEHAVIOUR(StopperManager);
