#pragma once

#include "engine/assets/templates.h"
#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"

// A plain strip of tinted buttons, from before consumables could be bought. The match uses
// InteractableConsumables instead.
class ConsumableManagers : public engine::Behaviour {
 public:
  // The button lasts until the next turn. Throws for an id that is no consumable.
  engine::Button AddButton(int consumableId);

 private:
  void OnEnable() override;
  void OnSwitchTurn() const { strip.DestroyChildren(); }

  engine::Widget strip = GetObject().As<engine::Widget>();
  engine::Template consumable = Field("consumable");
};
