#pragma once

#include "engine/world/rays.h"

namespace engine {

// What a perspective camera sees. Viewport points run from (0, 0) at the bottom left to (1, 1).
struct Projection {
  Vec3 position{};
  Quat rotation = kNoRotation;
  float fieldOfView = 60;  // Vertical.
  float aspect = 1;        // Width over height.

  // The z of the result is the distance in front of the camera, negative behind it.
  Vec3 WorldToViewport(Vec3 point) const;
  Vec3 ViewportToWorld(Vec2 point, float depth) const;
  Ray ViewportRay(Vec2 point) const;
  // Whether any of a ball of this radius could be on the screen: false only when it lies wholly beyond one
  // edge of the view, or behind the camera.
  bool MaySee(Vec3 centre, float radius) const;
};

// The view on the way from one to the other.
Projection Blend(const Projection& from, const Projection& to, float t);

}  // namespace engine
