/*
 * Implements the steps, angles and rotations of the shared geometry. Vector directions go through
 * UnitOrZero, so callers test for zero instead of meeting a division by zero. Angle differences
 * rest on Repeat, and ToEuler relies on the order in which FromEuler multiplies its turns.
 */
#include "base/math.h"

namespace {

constexpr float kTiny = 1e-5f;

template <class Vector>
Vector UnitOrZero(Vector vector) {
  const float length = glm::length(vector);
  return length > kTiny ? vector / length : Vector(0);
}

}  // namespace

float MoveTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
  return glm::distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

float Repeat(float value, float length) {
  const float wrapped = value - std::floor(value / length) * length;
  // A tiny negative value can round up to `length` itself, which the range excludes.
  return wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
  // From 10 to 350 the difference of 340 becomes -20; from 350 to 10, -340 wraps to 20.
  const float turn = Repeat(to - from, 360);
  return turn > 180 ? turn - 360 : turn;
}

// The result is not wrapped: from 350 to 10 it ends at 370.
float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

Vec2 Normalized(Vec2 vector) { return UnitOrZero(vector); }
Vec3 Normalized(Vec3 vector) { return UnitOrZero(vector); }

Quat FromEuler(Vec3 degrees) {
  const Vec3 angles = glm::radians(degrees);
  // The rightmost factor acts first.
  return glm::angleAxis(angles.y, kUp) * glm::angleAxis(angles.x, kRight) *
         glm::angleAxis(angles.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  const Vec3 right = rotation * kRight;
  const Vec3 up = rotation * kUp;
  const Vec3 forward = rotation * kForward;
  // The cosine of the pitch; it scales both arguments of the yaw and roll atan2 below, so it
  // cancels out until it nears zero.
  const float level = glm::length(XZ(forward));
  const float pitch = std::atan2(-forward.y, level);
  // Looking straight up or down, yaw and roll are the same turn: call all of it yaw.
  const Vec3 angles =
      glm::degrees(level > kTiny ? Vec3(pitch, std::atan2(forward.x, forward.z), std::atan2(right.y, up.y))
                                 : Vec3(pitch, std::atan2(-right.z, right.x), 0));
  return {Repeat(angles.x, 360), Repeat(angles.y, 360), Repeat(angles.z, 360)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == Vec3(0)) return kNoRotation;
  Vec3 x = Normalized(glm::cross(up, z));
  // `up` is parallel to `forward` or zero, so another axis stands in; straight up and straight
  // down both keep x at kRight.
  if (x == Vec3(0)) x = Normalized(glm::cross(std::abs(z.y) > 0.5f ? kForward * -z.y : kUp, z));
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Line GetSlopeAndConstant(Vec2 p1, Vec2 p2) {
  const float slope = (p2.y - p1.y) / (p2.x - p1.x);
  return {slope, p1.y - p1.x * slope};
}
