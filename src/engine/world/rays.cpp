#include "engine/world/rays.h"

namespace engine {

std::optional<Vec3> HitPlane(const Ray& ray, Vec3 point, Vec3 normal) {
  const float approach = glm::dot(ray.direction, normal);
  if (std::abs(approach) < 1e-6f) return std::nullopt;
  const float distance = glm::dot(point - ray.origin, normal) / approach;
  return distance < 0 ? std::nullopt : std::optional(ray.At(distance));
}

bool SweepTouchesBox(Vec3 from, Vec3 to, float radius, Vec3 halfSize) {
  // The part of the move that lies between each pair of faces; the box is where all three overlap.
  float enter = 0, leave = 1;
  for (int axis = 0; axis < 3; ++axis) {
    const float reach = halfSize[axis] + radius;
    const float move = to[axis] - from[axis];
    if (move == 0) {
      if (std::abs(from[axis]) > reach) return false;
      continue;
    }
    const auto [first, last] = std::minmax({(-reach - from[axis]) / move, (reach - from[axis]) / move});
    enter = std::max(enter, first);
    leave = std::min(leave, last);
  }
  return enter <= leave;
}

}  // namespace engine
