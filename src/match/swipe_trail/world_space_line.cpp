/*
 * Draws a swipe as a polyline on a plane three units in front of the main camera. StartDraw fixes
 * the plane, creates the line and starts its decay; UpdateDraw then adds the point where the
 * finger's ray meets that plane. The decay runs from the start of the line, not from the lifting
 * of the finger.
 */
#include "match/swipe_trail/world_space_line.h"

#include "engine/canvas/screen.h"
#include "engine/input.h"
#include "engine/world/camera.h"

namespace {

constexpr float kDistanceFromCamera = 3;
constexpr float kResolution = 0.03f;
constexpr float kDecayDelay = 0.3f;
constexpr float kDecaySeconds = 1.2f;
// The faded line lingers this long before it goes.
constexpr float kDestroyDelay = 0.5f;

}  // namespace

void WorldSpaceLine::StartDraw() {
  const engine::Node camera = engine::Camera::Main()->GetNode();
  planeNormal = -camera.Forward();
  planePos = camera.Position() + camera.Forward() * kDistanceFromCamera;
  currentLine = engine::Instantiate<engine::Polyline>(linePrefab);
  StartRoutine(DecayLine(currentLine));
  UpdateDraw();
}

void WorldSpaceLine::UpdateDraw() {
  const auto position = GetPos();
  // The line is destroyed about two seconds after StartDraw (0.3 + 1.2 + 0.5), perhaps while the
  // finger still moves; from then on nothing is added.
  if (!position || !currentLine) return;
  std::vector<Vec3> points = currentLine->Points();
  // Skips points that have barely moved, so a resting finger does not pile them up.
  if (!points.empty() && glm::distance(XY(points.back()), XY(*position)) <= kResolution) return;
  points.push_back(*position);
  currentLine->SetPoints(points);
}

std::optional<Vec3> WorldSpaceLine::GetPos() const {
  const auto touch = engine::CurrentTouch();
  if (!touch) return std::nullopt;
  const engine::Ray ray = engine::Camera::Main()->ViewportRay(touch->position / engine::ScreenSize());
  return engine::HitPlane(ray, planePos, planeNormal);
}

// Holds its own reference, so a new StartDraw can replace currentLine while the older line fades
// out.
engine::Routine WorldSpaceLine::DecayLine(engine::Ref<engine::Polyline> line) {
  Color color = line->GetObject().Property("color");
  co_await engine::Seconds(kDecayDelay);
  for (float elapsed = 0; line && elapsed < kDecaySeconds; elapsed += engine::DeltaTime()) {
    color = Lerp(color, color.WithAlpha(0), elapsed / kDecaySeconds);
    line->SetStyle(color, line->GetObject().Property("width"));
    co_await engine::NextFrame();
  }
  co_await engine::Seconds(kDestroyDelay);
  if (line) line->GetObject().Destroy();
}

REGISTER_BEHAVIOUR(WorldSpaceLine);
