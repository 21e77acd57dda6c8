/*
 * Holds two separate things for a turn: the list of equipped shot types, and the one effect on
 * show. Callers fill the list through SetShot and SetShots, while SpecialEffectEquipped brings on
 * the effect. A switch of turn clears both, through two handlers on the same event.
 */
#include "online_match/special_shots/special_shot_manager.h"

#include "core/records/asset_keys/prefabs.h"
#include "match/game_manager.h"
#include "online_match/client/football_game.h"

namespace GamePlay {

void SpecialShotManager::OnStart() {
  GameManager::Instance()->SwitchTurnAction.Add(this, &SpecialShotManager::Reset);
  GameManager::Instance()->SwitchTurnAction.Add(this, &SpecialShotManager::ResetEquippedShots);
  FootballGame::SpecialEffectEquipped.Add(this, &SpecialShotManager::SetSpecialEffect);
}

void SpecialShotManager::SetShot(int type) {
  if (std::ranges::find(shotTypes, type) == shotTypes.end()) shotTypes.push_back(type);
}

void SpecialShotManager::SetShots(std::span<const int> types) {
  for (const int type : types) SetShot(type);
}

CategoryType SpecialShotManager::GetCategory(int type) {
  switch (static_cast<ShotType>(type)) {
    case ShotType::Hologram:
    case ShotType::Camouflage:
    case ShotType::Smoke:
    case ShotType::Wall: return CategoryType::SPECIAL_EFFECTS;
    case ShotType::PowerShot:
    case ShotType::AccuracyShot:
    case ShotType::CurveShot: return CategoryType::BOOSTERS;
    // Every number not named above lands here, including one that is no ShotType at all.
    default: return CategoryType::SPECIAL_SHOT;
  }
}

void SpecialShotManager::Reset() {
  // Effects are hidden, not destroyed, so that Show can use them again. One that has not been made
  // yet is empty and is skipped.
  for (const engine::Object& effect : {hologramBallInstance, smokeInstance, walls}) {
    if (effect) effect.SetActive(false);
  }
  PlayerBallMaterial.ApplyTo(ballMesh);
  ballTrail.SetActive(true);
}

void SpecialShotManager::SetSpecialEffect(ShotType specialShot) {
  // Clearing first means that one effect replaces another, and that Camouflage's material and
  // hidden trail are undone.
  Reset();
  switch (specialShot) {
    case ShotType::Hologram: return Show(hologramBallInstance, HologramBallPrefab);
    case ShotType::Smoke: return Show(smokeInstance, smokePrefab);
    case ShotType::Wall: return Show(walls, Prefabs::WALLS_PREFAB);
    case ShotType::Camouflage: Camouflage.ApplyTo(ballMesh); return ballTrail.SetActive(false);
    default:
      // A type within the range but without an effect here is normal, and just leaves the plain
      // ball.
      if (specialShot < ShotType::Medium || specialShot > ShotType::Wall) {
        base::log::Error("specialShot is out of range: {}", static_cast<int>(specialShot));
      }
  }
}

void SpecialShotManager::Show(engine::Object& instance, const engine::Template& prefab) {
  // The instance is the member itself, taken by reference, so the new object is kept for later
  // turns.
  if (!instance) instance = engine::Instantiate(prefab, GetObject());
  instance.SetActive(true);
}

}  // namespace GamePlay

REGISTER_BEHAVIOUR(GamePlay::SpecialShotManager);
