#pragma once

#include "engine/behaviour.h"
#include "engine/node.h"
#include "engine/world/projection.h"

namespace engine {

// A template's WorldCamera. Of the active ones, that of the highest priority draws the world, and of equals
// the last to be activated. While there is none, no 3D is drawn at all.
class Camera : public Behaviour {
 public:
  static constexpr float kNearClip = 0.3f;

  // The camera that draws; absent when there is none.
  static Ref<Camera> Main();

  Node GetNode() const { return node; }

  // Vertical, in degrees. A window narrower than the canvas widens it, so that the sides are never cut.
  float FieldOfView() const { return node.Property("fieldOfView"); }
  void SetFieldOfView(float degrees) { node.Set("fieldOfView", degrees); }
  int Priority() const { return node.Property("priority"); }
  void SetPriority(int priority) { node.Set("priority", priority); }

  // Viewport points run from (0, 0) at the bottom left to (1, 1), and screen points are in a touch's pixels.
  // The z of a projected point is its distance in front of the camera.
  Projection GetProjection() const;
  Vec3 WorldToViewport(Vec3 point) const { return GetProjection().WorldToViewport(point); }
  Ray ViewportRay(Vec2 point) const { return GetProjection().ViewportRay(point); }
  Vec3 WorldToScreen(Vec3 point) const;
  Vec3 ScreenToWorld(Vec2 pixels, float depth) const;

  // For the view: what this frame shows, and how long the view glides when it changes to this camera.
  Projection ShownProjection() const;
  float BlendTime() const { return node.Property("blendTime"); }

 private:
  void OnEnable() override;
  void OnFixedUpdate() override;
  void OnDisable() override;

  Node node = GetObject().As<Node>();
  bool movesInFixedSteps = node.Property("movesInFixedSteps");
  std::optional<Projection> beforeStep;
};

}  // namespace engine
