#pragma once

#include <span>

#include "engine/behaviour.h"

namespace engine {

// A template's Polyline: a line of even width through points of the world, wherever its node is.
class Polyline : public Behaviour {
 public:
  void SetPoints(std::span<const Vec3> newPoints);
  const std::vector<Vec3>& Points() const { return points; }
  void SetStyle(Color color, float width);

 private:
  void Draw() const;

  Object ribbon = Field("ribbon");
  std::vector<Vec3> points;
};

}  // namespace engine
