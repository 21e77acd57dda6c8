#include "engine/world/camera.h"

#include "engine/canvas/screen.h"
#include "engine/world/quick/world_view.h"

REGISTER_BEHAVIOUR(engine::Camera);

namespace engine {
namespace {

// A move longer than this in one step is a cut, which must not be smoothed.
constexpr float kLongestGlide = 1;

// In the order of their activation.
std::vector<Ref<Camera>> activeCameras;

}  // namespace

Ref<Camera> Camera::Main() {
  Ref<Camera> best;
  for (const Ref<Camera>& camera : activeCameras) {
    if (camera && (!best || camera->Priority() >= best->Priority())) best = camera;
  }
  return best;
}

Projection Camera::GetProjection() const {
  const Vec2 canvas = CanvasSize();
  const float halfHeight = std::tan(glm::radians(FieldOfView()) / 2) * canvas.y / kCanvasReference.y;
  return {node.Position(), node.Rotation(), glm::degrees(2 * std::atan(halfHeight)), canvas.x / canvas.y};
}

Vec3 Camera::WorldToScreen(Vec3 point) const { return WorldToViewport(point) * Vec3(ScreenSize(), 1); }

Vec3 Camera::ScreenToWorld(Vec2 pixels, float depth) const {
  return GetProjection().ViewportToWorld(pixels / ScreenSize(), depth);
}

Projection Camera::ShownProjection() const {
  const Projection now = GetProjection();
  if (!beforeStep || glm::distance(beforeStep->position, now.position) > kLongestGlide) return now;
  // A camera that holds still shows the same projection in every frame, not one that the rounding of the
  // blend moves by a trifle from frame to frame.
  if (beforeStep->position == now.position && beforeStep->rotation == now.rotation &&
      beforeStep->fieldOfView == now.fieldOfView)
    return now;
  return Blend(*beforeStep, now, FixedStepFraction());
}

void Camera::OnEnable() {
  activeCameras.emplace_back(this);
  internal::WorldView::Start();
}

void Camera::OnFixedUpdate() {
  if (movesInFixedSteps) beforeStep = GetProjection();
}

void Camera::OnDisable() {
  std::erase(activeCameras, Ref<Camera>(this));
  beforeStep.reset();
}

}  // namespace engine
