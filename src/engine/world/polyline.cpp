/*
 * Keeps the points here and the colour and width as properties of its object. Either setter
 * rebuilds the whole ribbon from all three, so they may be called in any order.
 */
#include "engine/world/polyline.h"

#include "engine/world/quick/ribbon.h"

REGISTER_BEHAVIOUR(engine::Polyline);

namespace engine {

void Polyline::SetPoints(std::span<const Vec3> newPoints) {
  points.assign(newPoints.begin(), newPoints.end());
  Draw();
}

void Polyline::SetStyle(Color color, float width) {
  GetObject().Set("color", color);
  GetObject().Set("width", width);
  Draw();
}

void Polyline::Draw() const {
  const float width = GetObject().Property("width");
  const Color color = GetObject().Property("color");
  std::vector<internal::RibbonPoint> styled;
  for (const Vec3& point : points) styled.push_back({point, width, color});
  internal::ShapeRibbon(ribbon, styled);
}

}  // namespace engine
