#pragma once

#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"
#include "progression/spin_wheel/spin_physics.h"

// The spin: a tap on the spin button turns the disc through its five phases onto the server's prize, and then
// the machine's flap opens on the claim.
class SpinWheelAnimation : public engine::Behaviour {
 public:
  void Spin();
  int GetFinalAngle() const;
  const SpinWheel::SpinPhysics& Physics() const { return physics; }
  float DiscRotation() const { return spinDiscParent.Rotation(); }

 private:
  void OnCreate() override;
  void OnFixedUpdate() override;
  void SpinComplete();
  void PhaseSounds();
  engine::Routine OpenFlap();

  SpinWheel::SpinPhysics physics;
  SpinWheel::RotationState soundedState = SpinWheel::RotationState::Start;
  bool started = false;

  engine::Widget spinDiscParent = Field("spinDiscParent");
  engine::Widget centreBall = Field("centreBall");
  engine::Image machineFlapImage = Field("machineFlapImage");
  engine::Button spinButton = Field("spinButton");
  engine::Object spinDisabledButton = Field("spinDisabledButton");
  engine::Object spinHighlight = Field("spinHighlight");
  engine::Object lights = Field("lights");
  engine::Object movingLightsMasked = Field("movingLightsMasked");
  engine::Object movingLights = Field("movingLights");
  engine::Image backMark = Field("backMark");
  float flapDelay = Field("flapDelay").Or(1.0f);
  float flapDuration = Field("flapDuration").Or(1.2f);
};
