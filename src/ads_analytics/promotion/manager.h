#pragma once

#include "core/utils/action_manager.h"
#include "core/utils/singleton.h"

// A hub for the switch of turns that outlives the match. No scene holds it at present.
class Manager final : public Singleton<Manager> {
 public:
  ActionManager<> SwitchTurnAction;
};
