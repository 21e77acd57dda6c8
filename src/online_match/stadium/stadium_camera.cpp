#include "core/session/data_manager.h"
#include "engine/animation/animator.h"
#include "engine/behaviour.h"

// Starts the camera flight that suits the stadium of the chosen tier.
class StadiumCamera : public engine::Behaviour {
  static constexpr int kOldStadiumTier = 4;

  void OnCreate() override {
    const bool isOld = DataManager::UIData::tierNumber == kOldStadiumTier;
    cameraAnim->SetTrigger(isOld ? "OldStadiumMatchmaking" : "NewStadiumMatchmaking");
  }

  engine::Ref<engine::Animator> cameraAnim = Field("cameraAnim");
};

REGISTER_BEHAVIOUR(StadiumCamera);
