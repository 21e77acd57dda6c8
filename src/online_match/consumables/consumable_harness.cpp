#include "engine/input.h"
#include "match/rules/shot_records.h"
#include "online_match/consumables/consumable_looks.h"

// For tuning a consumable's animations: Space equips it, D takes it off.
class ConsumableTest final : public engine::Behaviour {
  void OnStart() override {
    looks->SetConsumable(static_cast<int>(ShotType::Shoelace), 0);
    looks->PlayEquip();
  }

  void OnUpdate() override {
    if (engine::KeyPressed(engine::Key::Space)) looks->PlayEquip();
    if (engine::KeyPressed('D')) looks->PlayUnequip();
  }

  engine::Ref<ConsumableLooks> looks = Field("looks");
};

REGISTER_BEHAVIOUR(ConsumableTest);
