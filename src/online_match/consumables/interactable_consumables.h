#pragma once

#include "engine/assets/templates.h"
#include "online_match/consumables/consumable.h"

// The strip of consumables that the local striker may use for this shot.
class InteractableConsumables : public engine::Behaviour {
 public:
  // Replaces the buttons; on the opponent's turn there are none.
  void OnSwitchTurn(const std::vector<GameplayConsumableObject>& availableMoves);
  void DisableAll() { GetObject().DestroyChildren(); }

 private:
  void GenerateMoves(const GameplayConsumableObject& move);

  engine::Template consumable = Field("consumable");
  engine::Ref<GamePlay::SpecialShotManager> specialShots = Field("specialShots");
};
