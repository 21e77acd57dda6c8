#include "progression/spin_wheel/spin_physics.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace SpinWheel {

namespace {

constexpr float kSettleAngle = 0.5f;

float Squared(float x) { return x * x; }

}  // namespace

int SegmentStep(int prizes) { return prizes > 0 ? 360 / prizes : 0; }

float Wrap360(float degrees) { return degrees - 360 * std::floor(degrees / 360); }

int FinalAngle(int index, int prizes) {
  return static_cast<int>(Wrap360(static_cast<float>((index - 2) * SegmentStep(prizes))));
}

void SpinPhysics::Start(float startRotation, int target, SpinTuning spinTuning) {
  tuning = spinTuning;
  rotation = startRotation;
  finalAngle = target;
  state = RotationState::Start;
  currentTime = 0;
  currentSpeed = 0;
  isFinalAngleReached = false;
  restingCorrection = 0;
  spinning = true;
}

float SpinPhysics::AngleLeft() const { return Wrap360(rotation - static_cast<float>(finalAngle)); }

void SpinPhysics::Enter(RotationState next) {
  state = next;
  currentTime = 0;
}

float SpinPhysics::Step(float dt) {
  if (!spinning) return 0;
  const float turn = -currentSpeed * dt;
  rotation = Wrap360(rotation + turn);
  angleLeft += turn;
  currentTime += dt;
  const float t = currentTime;
  switch (state) {
    case RotationState::Start:
      currentSpeed = tuning.maxSpeed * std::min(Squared(t / tuning.acceleratingDuration), 1.0f);
      if (currentSpeed >= tuning.maxSpeed) Enter(RotationState::ConstantSpeed);
      break;
    case RotationState::ConstantSpeed:
      if (t >= tuning.constSpeedDuration) Enter(RotationState::SlowingDown);
      break;
    case RotationState::SlowingDown:
      currentSpeed = tuning.maxSpeed + (tuning.minSpeed - tuning.maxSpeed) *
                                           std::min(Squared(t / tuning.stoppingDuration), 1.0f);
      if (currentSpeed <= tuning.minSpeed) {
        Enter(RotationState::Stopping);
        // The angle is measured the way the disc turns. Standing on the target, or just past it, it goes
        // round once more: the shorter way back would be against its motion, and it would never close in.
        angleDifference = AngleLeft();
        if (angleDifference <= kSettleAngle) angleDifference += 360;
        angleLeft = angleDifference;
      }
      break;
    case RotationState::Stopping: {
      // A step that carries the disc past the target leaves a negative angle: it has arrived all the same.
      if (angleLeft <= kSettleAngle) isFinalAngleReached = true;
      if (isFinalAngleReached) {
        currentSpeed = tuning.stoppingSpeed * std::sin(2 * t + std::numbers::pi_v<float> / 2);
      } else {
        currentSpeed = tuning.stoppingSpeed + (tuning.minSpeed - tuning.stoppingSpeed) *
                                                  std::clamp(angleLeft / angleDifference, 0.0f, 1.0f);
        currentTime = 0;
      }
      if (currentSpeed <= 0) {
        Enter(RotationState::Reverting);
        tuning.centreBallSpeed = 1;
        isFinalAngleReached = false;
      }
      break;
    }
    case RotationState::Reverting:
      currentSpeed = tuning.stoppingSpeed / 2 * std::sin(2 * t + std::numbers::pi_v<float>);
      if (currentSpeed >= 0) {
        currentSpeed = 0;
        spinning = false;
        // What the steps leave over is a fraction of a degree: the disc rests on the prize itself.
        const float end = static_cast<float>(finalAngle);
        restingCorrection = Wrap360(end - rotation + 180) - 180;
        rotation = end;
        return turn + restingCorrection;
      }
      break;
  }
  return turn;
}

}  // namespace SpinWheel
