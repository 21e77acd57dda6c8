#pragma once

#include "core/records/ui_constants.h"

namespace SpinWheel {

// The phases of one spin, each entered once.
enum class RotationState { Start, ConstantSpeed, SlowingDown, Stopping, Reverting };

// The tuning of a spin, in degrees per second and seconds.
struct SpinTuning {
  float minSpeed = UIConstants::spinMinSpeed;
  float maxSpeed = UIConstants::spinMaxSpeed;
  float stoppingSpeed = UIConstants::spinStoppingSpeed;
  float centreBallSpeed = UIConstants::spinCentreBallSpeed;
  float acceleratingDuration = UIConstants::spinAcceleratingDuration;
  float constSpeedDuration = UIConstants::spinConstantSpeedDuration;
  float stoppingDuration = UIConstants::spinStoppingDuration;
};

// Degrees a segment takes on a wheel of `prizes`: whole degrees, so seven prizes leave a small gap.
int SegmentStep(int prizes);
// The disc's rotation that puts the prize at `index` under the pointer, in [0, 360).
int FinalAngle(int index, int prizes);
// `degrees` brought into [0, 360).
float Wrap360(float degrees);

// The speed of the disc through the five phases: it speeds up, holds, slows, creeps onto the target,
// overshoots a little and swings back onto it. The disc turns clockwise, so its rotation falls while the
// speed is positive. No engine: a step is given its length.
class SpinPhysics {
 public:
  void Start(float rotation, int finalAngle, SpinTuning tuning = {});
  // Advances one step; returns the disc's turn in degrees (negative is clockwise).
  float Step(float dt);

  bool IsSpinning() const { return spinning; }
  RotationState State() const { return state; }
  float Rotation() const { return rotation; }
  float Speed() const { return currentSpeed; }
  float CentreBallSpeed() const { return tuning.centreBallSpeed; }
  // How far the last step had to set the disc onto the prize, in degrees: a fraction of one.
  float RestingCorrection() const { return restingCorrection; }

 private:
  // What the disc still has to turn, in its own direction, to reach the target: [0, 360).
  float AngleLeft() const;
  void Enter(RotationState next);

  SpinTuning tuning;
  RotationState state = RotationState::Start;
  float rotation = 0;
  int finalAngle = 0;
  float currentTime = 0;
  float currentSpeed = 0;
  float angleDifference = 0;
  float angleLeft = 0;  // Counted down by every turn from the entry into Stopping.
  float restingCorrection = 0;
  bool isFinalAngleReached = false;
  bool spinning = false;
};

}  // namespace SpinWheel
