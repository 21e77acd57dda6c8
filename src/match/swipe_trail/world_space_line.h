#pragma once

#include "engine/assets/templates.h"
#include "engine/world/polyline.h"

// A swipe line that hangs in the world just in front of the camera, for scenes without a canvas.
class WorldSpaceLine : public engine::Behaviour {
 public:
  // Both take the finger's present position.
  void StartDraw();
  void UpdateDraw();

 private:
  // Where the finger points on the line's plane.
  std::optional<Vec3> GetPos() const;
  engine::Routine DecayLine(engine::Ref<engine::Polyline> line);

  engine::Template linePrefab = Field("linePrefab");
  engine::Ref<engine::Polyline> currentLine;
  Vec3 planePos{};
  Vec3 planeNormal{};
};
