#include "engine/world/projection.h"

namespace engine {
namespace {

// The size of the view one metre in front of the camera.
Vec2 ViewSize(const Projection& projection) {
  return Vec2(projection.aspect, 1) * 2.0f * std::tan(glm::radians(projection.fieldOfView) / 2);
}

}  // namespace

Vec3 Projection::WorldToViewport(Vec3 point) const {
  const Vec3 seen = glm::inverse(rotation) * (point - position);
  if (seen.z == 0) return {0.5f, 0.5f, 0};
  return {XY(seen) / (ViewSize(*this) * seen.z) + 0.5f, seen.z};
}

Vec3 Projection::ViewportToWorld(Vec2 point, float depth) const {
  return position + rotation * (Vec3((point - 0.5f) * ViewSize(*this), 1) * depth);
}

Ray Projection::ViewportRay(Vec2 point) const {
  return {position, Normalized(ViewportToWorld(point, 1) - position)};
}

Projection Blend(const Projection& from, const Projection& to, float t) {
  return {Mix(from.position, to.position, t), Mix(from.rotation, to.rotation, t),
          Mix(from.fieldOfView, to.fieldOfView, t), to.aspect};
}

}  // namespace engine
