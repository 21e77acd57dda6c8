#pragma once

#include "engine/animation/tween.h"
#include "engine/canvas/widgets.h"
#include "match/dependency_manager.h"

// A speech box beside the ball that tells the striker of a long shot. Its object is the tip of the box's
// tail.
class DistanceLabel : public SceneObjectController {
 public:
  static bool IsLong(Vec3 ball);

 protected:
  // Lets the camera settle first, and goes away by itself.
  engine::Routine ShowIfLong();
  void Hide();

 private:
  void OnCreate() override;
  void OnDisable() override;

  engine::Widget label = GetObject().As<engine::Widget>();
  engine::Text distanceText = Field("distanceText");
  engine::Image image = Field("image");
  engine::Tween fade;
  bool isDisappearing = false;
};
