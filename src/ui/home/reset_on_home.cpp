#include "core/session/data_manager.h"
#include "engine/behaviour.h"

namespace {

// Coming home ends whatever friendly match was being arranged.
class ResetOnHome : public engine::Behaviour {
  void OnCreate() override {
    DataManager::UIData::isChallenger = false;
    DataManager::UIData::isFriendlyMatch = false;
  }
};

REGISTER_BEHAVIOUR(ResetOnHome);

}  // namespace
