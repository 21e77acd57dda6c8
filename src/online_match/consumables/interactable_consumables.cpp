/*
 * Rebuilds the strip of consumable buttons at each switch of turn. The old buttons go first,
 * whoever's turn it is, and new ones are made from the offered moves only when the local player
 * shoots.
 */
#include "online_match/consumables/interactable_consumables.h"

#include "core/records/asset_keys/non_retina.h"
#include "core/session/data_manager.h"

REGISTER_BEHAVIOUR(InteractableConsumables);

void InteractableConsumables::OnSwitchTurn(const std::vector<GameplayConsumableObject>& availableMoves) {
  DisableAll();
  if (!DataManager::GamePlayData::IsMyTurn) return;
  base::log::Debug("Available moves is: {}", availableMoves.size());
  for (const GameplayConsumableObject& move : availableMoves) GenerateMoves(move);
}

void InteractableConsumables::GenerateMoves(const GameplayConsumableObject& move) {
  // An id without a picture is skipped before anything is instantiated, so no blank button appears
  // and the other moves still get theirs.
  if (NonRetina::GetConsumableImage(move.consumableId).empty()) {
    return base::log::Warning("There is no consumable {}", move.consumableId);
  }
  const auto button = engine::Instantiate<Consumable>(consumable, GetObject());
  button->GetObject().SetName(fmt::format("consumable{}", move.consumableId));
  button->GenerateConsumable(specialShots, move);
}
