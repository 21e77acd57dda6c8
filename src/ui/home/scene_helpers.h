#pragma once

#include "engine/animation/animator.h"
#include "engine/behaviour.h"

// Quits when the back key is pressed twice in quick succession, and says so after the first press.
class ExitGame : public engine::Behaviour {
 private:
  void OnUpdate() override;
  engine::Routine ClickTime();

  engine::Object exitGameMessage = Field("exitGameMessage");
  engine::Task clickTime;
};

// Keeps its full-screen sprite black until it is asked to reveal the scene.
class HalfTransit : public engine::Behaviour {
 public:
  engine::Routine StartHalfTransit();

 private:
  void OnCreate() override;

  float rate = Field("rate").Or(1.5f);
};

// Starts the camera flight that suits the stadium of the chosen tier.
class StadiumCamera : public engine::Behaviour {
 private:
  void OnCreate() override;

  engine::Ref<engine::Animator> cameraAnim = Field("cameraAnim");
};
