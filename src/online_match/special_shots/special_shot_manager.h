#pragma once

#include <span>

#include "engine/assets/templates.h"
#include "engine/world/material.h"
#include "engine/world/trail.h"
#include "match/dependency_manager.h"

namespace GamePlay {

// Keeps the consumables that are in force for this turn's shot, and shows the special effect that the server
// has confirmed. Both last until the next turn.
class SpecialShotManager : public SceneObjectController {
 public:
  // Types are ShotType numbers. None is held twice.
  void SetShot(int type);
  void SetShots(std::span<const int> types);
  void RemoveShot(int type) { std::erase(shotTypes, type); }
  const std::vector<int>& GetShots() const { return shotTypes; }

  static CategoryType GetCategory(int type);

 private:
  void OnStart() override;
  void ResetEquippedShots() { shotTypes.clear(); }
  // Takes away the effect.
  void Reset();
  void SetSpecialEffect(ShotType specialShot);
  void Show(engine::Object& instance, const engine::Template& prefab);

  engine::Template HologramBallPrefab = Field("hologramBallPrefab");
  engine::Template smokePrefab = Field("smokePrefab");
  engine::Material Camouflage = Field("camouflage");
  engine::Material PlayerBallMaterial = Field("playerBallMaterial");
  engine::Node ballMesh = Field("ballMesh");
  engine::Node ballTrail = Field("ballTrail");

  // Each is made when it is first needed.
  engine::Object hologramBallInstance;
  engine::Object smokeInstance;
  engine::Object walls;
  std::vector<int> shotTypes;
};

}  // namespace GamePlay
