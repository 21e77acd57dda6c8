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

bool Projection::MaySee(Vec3 centre, float radius) const {
  const Vec3 seen = glm::inverse(rotation) * (centre - position);
  if (seen.z < -radius) return false;
  // Each edge of the view is a plane through the camera; the ball is beyond it when its centre is more than
  // its radius outside.
  const Vec2 slope = ViewSize(*this) / 2.0f;
  const auto beyond = [radius](float across, float depth, float edge) {
    return (std::abs(across) - depth * edge) / std::sqrt(1 + edge * edge) > radius;
  };
  return !beyond(seen.x, seen.z, slope.x) && !beyond(seen.y, seen.z, slope.y);
}

Projection Blend(const Projection& from, const Projection& to, float t) {
  return {Mix(from.position, to.position, t), Mix(from.rotation, to.rotation, t),
          Mix(from.fieldOfView, to.fieldOfView, t), to.aspect};
}

}  // namespace engine
