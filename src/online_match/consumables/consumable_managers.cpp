/*
 * Fills a strip with tinted buttons on request and empties it when the match switches turns.
 */
#include "online_match/consumables/consumable_managers.h"

#include "engine/animation/tween.h"
#include "match/game_manager.h"

REGISTER_BEHAVIOUR(ConsumableManagers);

void ConsumableManagers::OnEnable() {
  if (const auto match = GameManager::Instance())
    match->SwitchTurnAction.Add(this, &ConsumableManagers::OnSwitchTurn);
}

engine::Button ConsumableManagers::AddButton(int consumableId) {
  // The lookup comes before the button is created, so an id that throws leaves the strip as it
  // was.
  const Color tint = Constants::SPECIAL_SHOT_COLOR_CODE.at(consumableId);
  const auto button = engine::Instantiate(consumable, strip).As<engine::Button>();
  button.Set("tint", tint);
  button.OnClick().Add(this, [this] { engine::ScaleTo(strip, 1.2f, 1); });
  return button;
}
