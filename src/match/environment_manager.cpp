/*
 * At each switch of turn, reads the fog flag from the stored turn data and shows the striker's
 * bank, the keeper's or neither; a bank is created when first needed and only toggled after that.
 */
#include "core/session/data_manager.h"
#include "engine/world/graphics.h"
#include "match/game_manager.h"

namespace {

// Lets the fog down on the turns that have it. Each end of the pitch has banks of its own.
class EnvironmentManager : public SceneObjectController {
  void OnEnable() override {
    if (const auto manager = GameManager::Instance()) {
      manager->SwitchTurnAction.Add(this, &EnvironmentManager::SetFog);
    }
  }

  void OnDisable() override {
    if (const auto manager = GameManager::Instance()) manager->SwitchTurnAction.RemoveAll(this);
    // The fog setting belongs to the engine and not to this object, so it would otherwise stay on
    // after it.
    engine::SetFog(false);
  }

  void SetFog() {
    // Without turn data the turn counts as clear, and both banks are hidden.
    const auto& turn = Scene().Online()->switchTurnData;
    const bool foggy = turn && turn->fogStatus;
    const bool striking = DataManager::GamePlayData::IsMyTurn;
    Show(strikerFog, strikerFogPrefab, foggy && striking, "striker fog initiated");
    Show(keeperFog, keeperFogPrefab, foggy && !striking, "keeper fog initiated");
    engine::SetFog(foggy);
  }

  // `fog` is a reference to the member, so the object made on the first foggy turn is found again
  // on the next.
  void Show(engine::Object& fog, const engine::Template& prefab, bool shown, const char* made) {
    if (shown && !fog) {
      fog = engine::Instantiate(prefab, GetObject());
      base::log::Debug("{}", made);
    }
    if (fog) fog.SetActive(shown);
  }

  engine::Template strikerFogPrefab = Field("strikerFogPrefab");
  engine::Template keeperFogPrefab = Field("keeperFogPrefab");
  engine::Object strikerFog;
  engine::Object keeperFog;
};

}  // namespace

REGISTER_BEHAVIOUR(EnvironmentManager);
