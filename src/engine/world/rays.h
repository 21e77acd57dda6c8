#pragma once

#include <optional>

#include "base/math.h"

namespace engine {

struct Ray {
  Vec3 origin{};
  Vec3 direction = kForward;  // Of unit length.

  Vec3 At(float distance) const { return origin + direction * distance; }
};

// Where the ray meets the plane through `point`; nothing when it runs along the plane or away from it.
std::optional<Vec3> HitPlane(const Ray& ray, Vec3 point, Vec3 normal);

// Whether a sphere that moves from `from` to `to` touches a box about the origin on its way. The box counts
// as grown by the radius on every side, so its corners are a little generous.
bool SweepTouchesBox(Vec3 from, Vec3 to, float radius, Vec3 halfSize);

}  // namespace engine
