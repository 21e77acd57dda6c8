/*
 * Drives one consumable button as a small state machine. A click equips, buys or takes off,
 * depending on the current status, and UpdateState makes the looks follow. Plain shots switch
 * locally, whereas special effects and purchases go to PROCESSING and wait for FootballGame's
 * events. Those events are shared by the buttons, so each handler first checks by id or by
 * awaitsConfirmation whether its own button is meant.
 */
#include "online_match/consumables/consumable.h"

#include "ads_analytics/analytics/match_events.h"
#include "core/session/data_manager.h"
#include "online_match/client/football_game.h"

REGISTER_BEHAVIOUR(Consumable);

using enum ConsumableStatus;
using GamePlay::FootballGame;

void Consumable::OnEnable() {
  button.OnClick().Add(this, &Consumable::ConsumableClicked);
  FootballGame::SpecialEffectEquipped.Add(this, &Consumable::CheckAndUpdate);
  FootballGame::SpecialEffectRefused.Add(this, &Consumable::TakeBackRefusedEffect);
  FootballGame::OnConsumablePurchaseComplete.Add(this, &Consumable::PurchaseStatusUpdate);
}

void Consumable::GenerateConsumable(engine::Ref<GamePlay::SpecialShotManager> shots,
                                    const GameplayConsumableObject& data) {
  specialShots = std::move(shots);
  consumableData = data;
  looks->SetConsumable(data.consumableId, data.price);
  UpdateState(data.status);
}

void Consumable::UpdateState(ConsumableStatus status) {
  consumableState = status;
  if (status < ACTIVATED || status > EQUIPPED) {
    return base::log::Error("A consumable cannot have the status {}", static_cast<int>(status));
  }

  looks->ShowIcon(status != DISABLED);
  // Returning before KillProcessing leaves a price that is already on show under the spinner,
  // until the wipe or the next status removes it.
  if (status == PROCESSING) return looks->ShowProcessing();
  looks->KillProcessing();
  if (status == PURCHASE_AVAILABLE) looks->ShowPrice();
  if (status == EQUIPPED) looks->PlayEquip();
}

// DISABLED and PROCESSING match no branch, so a click cannot send a second request while one is
// pending. An equipped special effect cannot be taken off either.
void Consumable::ConsumableClicked() {
  if (consumableState == ACTIVATED || consumableState == FREE) {
    UpdateState(EquipConsumable());
  } else if (consumableState == PURCHASE_AVAILABLE) {
    Purchase();
  } else if (consumableState == EQUIPPED && !IsEffect()) {
    specialShots->RemoveShot(consumableData.consumableId);
    looks->PlayUnequip();
    UpdateState(ACTIVATED);
  }
}

ConsumableStatus Consumable::EquipConsumable() {
  specialShots->SetShot(consumableData.consumableId);
  if (!IsEffect()) return EQUIPPED;
  // The effect is already set locally, ahead of the server's answer. The flag marks this button as
  // the one to undo if the answer is a refusal.
  awaitsConfirmation = true;
  FootballGame::Current()->EquipSpecialEffect(consumableData.consumableId);
  return PROCESSING;
}

// Whether the player can afford it is for the server to say.
void Consumable::Purchase() {
  FootballGame::Current()->RequestPurchase(consumableData.consumableId);
  // The request has gone out either way; the cash known locally decides only whether the purchase
  // is logged.
  if (DataManager::UIData::playerDetails.cash >= consumableData.price) {
    FirebaseUtils::InGamePurchaseEvent(consumableData.consumableId, consumableData.price);
  }
  UpdateState(PROCESSING);
}

void Consumable::CheckAndUpdate(ShotType type) {
  if (static_cast<int>(type) != consumableData.consumableId) return;
  awaitsConfirmation = false;
  UpdateState(EQUIPPED);
}

void Consumable::TakeBackRefusedEffect() {
  // A refusal names no consumable, so only the button that is waiting reacts. The exchange also
  // clears the flag, which makes a repeated refusal harmless.
  if (!std::exchange(awaitsConfirmation, false)) return;
  specialShots->RemoveShot(consumableData.consumableId);
  looks->PlayUnequip();
  UpdateState(DISABLED);
}

void Consumable::PurchaseStatusUpdate(const std::vector<GameplayConsumableObject>& updatedStatus) {
  for (const GameplayConsumableObject& update : updatedStatus) {
    if (update.consumableId != consumableData.consumableId) continue;
    if (update.status == consumableState) return;

    if (update.status == ACTIVATED) {
      // A bought shot is put on without another click. The button turns EQUIPPED only when the
      // wipe ends, so the equip animation does not start under the dark cover.
      looks->CompleteProcessing([this] { UpdateState(EQUIPPED); });
      EquipConsumable();
    } else if (update.status == PURCHASE_AVAILABLE || update.status == DISABLED) {
      UpdateState(update.status);
    }
  }
}
