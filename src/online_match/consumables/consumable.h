#pragma once

#include "core/records/protocol/switch_turn.h"
#include "online_match/consumables/consumable_looks.h"
#include "online_match/special_shots/special_shot_manager.h"

// The button of one consumable that is on offer for this shot. A special shot or a booster is the player's to
// put on and take off; a special effect and every purchase wait for the server.
class Consumable : public engine::Behaviour {
 public:
  void GenerateConsumable(engine::Ref<GamePlay::SpecialShotManager> shots,
                          const GameplayConsumableObject& data);
  ConsumableStatus GetState() const { return consumableState; }

 private:
  void OnEnable() override;
  void UpdateState(ConsumableStatus status);
  void ConsumableClicked();
  ConsumableStatus EquipConsumable();
  void Purchase();

  void CheckAndUpdate(ShotType type);
  void TakeBackRefusedEffect();
  void PurchaseStatusUpdate(const std::vector<GameplayConsumableObject>& updatedStatus);

  bool IsEffect() const { return consumableData.consumableType == CategoryType::SPECIAL_EFFECTS; }

  engine::Button button = GetObject().As<engine::Button>();
  engine::Ref<ConsumableLooks> looks = Field("looks");

  engine::Ref<GamePlay::SpecialShotManager> specialShots;
  GameplayConsumableObject consumableData;
  ConsumableStatus consumableState = ConsumableStatus::DISABLED;
  bool awaitsConfirmation = false;
};
