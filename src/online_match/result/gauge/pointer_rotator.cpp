/*
 * Swings the pointer between the ends of the dial and reports the angle at which it is stopped. A
 * speed of 0 means at rest.
 */
#include "online_match/result/gauge/pointer_rotator.h"

#include "online_match/result/gauge/gauge_multiplier_database.h"

REGISTER_BEHAVIOUR(PointerRotator);

void PointerRotator::StartSpinning() {
  if (!IsSpinning()) currentSpeed = rotationSpeed;
}

void PointerRotator::StopSpinning() {
  // Keeps a repeated stop from raising the event twice.
  if (!IsSpinning()) return;
  currentSpeed = 0;
  OnSpinStopped.SafeInvoke(currentRotation);
}

void PointerRotator::OnUpdate() {
  if (!IsSpinning()) return;
  const float wanted = currentRotation + currentSpeed * engine::DeltaTime();
  TurnTo(std::clamp(wanted, SectionAngles::MIN_ANGLE, SectionAngles::MAX_ANGLE));
  // Turns back only when the clamp has cut the step: 92 becomes 90, and the next frame moves down.
  if (currentRotation != wanted) currentSpeed = -currentSpeed;
}

void PointerRotator::TurnTo(float angle) {
  currentRotation = angle;
  pointerTransform.SetRotation(angle);
}
