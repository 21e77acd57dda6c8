/*
 * Each turn switch takes the old wall down and, if the turn's data asks for one, stands a new one
 * up from a pool of figures that is never shortened. The shot later names the struck figure by its
 * index in that pool, so positions, figures and hit index have to keep one order.
 */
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
  CleanUp();
  const auto& turn = Scene().Online()->switchTurnData;
  if (turn && turn->stopperData.showStopper) GenerateStoppers(turn->stopperData.stoppersPos);
}

void StopperManager::CleanUp() {
  for (engine::Node& figure : stoppers) figure.SetActive(false);
  shown = 0;
}

void StopperManager::GenerateStoppers(const std::vector<Vec3>& positions) {
  // With 3 figures kept and 5 positions, two more are made and get the places 4 and 5, counted
  // from 1.
  while (stoppers.size() < positions.size()) {
    stoppers.push_back(engine::Instantiate(stopper, GetObject()).As<engine::Node>());
    stoppers.back().SetActive(false);
    stoppers.back().Set("place", static_cast<int>(stoppers.size()));
  }
  for (shown = 0; shown < positions.size(); ++shown) {
    engine::Node& figure = stoppers[shown];
    figure.SetPosition(positions[shown]);
    figure.SetActive(true);
    // Standing again, whatever the last shot did to him.
    if (const auto animator = figure.GetInChildren<engine::CharacterAnimator>()) animator->Restart();
  }
}

void StopperManager::AnimateStopper() const {
  const StrikerOutputValues& shot = Records().strikerOutputValues;
  // The bound is `shown`, not the pool's size, so a hidden figure is never struck. The comparison
  // minds the sign, as the index may be negative while `shown` is unsigned.
  if (shot.stopperHitIndex < 0 || std::cmp_greater_equal(shot.stopperHitIndex, shown)) return;
  // A speed beyond the scale takes its nearest end: 5 becomes strong.
  const auto blow =
      std::clamp(static_cast<StrikeType>(shot.stopperHitSpeed), StrikeType::soft, StrikeType::strong);
  stoppers[shot.stopperHitIndex].GetInChildren<engine::CharacterAnimator>()->SetInteger(
      "trigger", static_cast<int>(blow));
}

REGISTER_BEHAVIOUR(StopperManager);
