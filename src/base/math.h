#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// The vocabulary of all geometry, so it lives outside any namespace. The world is left-handed and in metres:
// x to the striker's right, y up, z towards the goal. Angles are in degrees.
//
// These types are not zeroed by default: write `Vec3 position{};`.

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color FromRgb(unsigned rgb, float alpha = 1) {
    return {(rgb >> 16 & 0xff) / 255.0f, (rgb >> 8 & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  bool operator==(const Color&) const = default;
};

constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// Mix follows `t` beyond the two ends; Lerp stops at them.
constexpr float Mix(float from, float to, float t) { return from + (to - from) * t; }
inline Vec2 Mix(Vec2 from, Vec2 to, float t) { return from + (to - from) * t; }
inline Vec3 Mix(Vec3 from, Vec3 to, float t) { return from + (to - from) * t; }
inline Quat Mix(Quat from, Quat to, float t) { return glm::slerp(from, to, t); }
constexpr Color Mix(Color from, Color to, float t) {
  return {Mix(from.r, to.r, t), Mix(from.g, to.g, t), Mix(from.b, to.b, t), Mix(from.a, to.a, t)};
}

template <class From, class To>
constexpr auto Lerp(From from, To to, float t) {
  return Mix(from, to, Clamp01(t));
}

// Where `value` lies between the two ends, from 0 to 1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

// `value` wrapped into [0, length).
float Repeat(float value, float length);
// The shortest turn between two angles, from -180 to 180.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);

// A unit vector, or zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);

// Roll about z, then pitch about x (positive looks down), then yaw about y (positive turns right).
Quat FromEuler(Vec3 degrees);
// The inverse of FromEuler, each angle from 0 to 360.
Vec3 ToEuler(Quat rotation);
// The rotation that turns kForward into `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

inline Vec2 XY(Vec3 vector) { return {vector.x, vector.y}; }
inline Vec2 XZ(Vec3 vector) { return {vector.x, vector.z}; }
inline Vec3 X_Z(Vec3 vector) { return {vector.x, 0, vector.z}; }
inline Vec3 VectorUp(float yVal) { return {0, yVal, 0}; }

// The line y = m x + c, which tuning tables use to interpolate between two of their points.
struct Line {
  float m = 0;
  float c = 0;

  float At(float x) const { return m * x + c; }
};

// The line through two points that differ in x.
Line GetSlopeAndConstant(Vec2 p1, Vec2 p2);
