#pragma once

#include <span>

#include "engine/object.h"

namespace engine::internal {

struct RibbonPoint {
  Vec3 position{};
  float width = 0;
  Color color;
};

// Makes a template's Ribbon run through points of the world. Fewer than two draw nothing.
void ShapeRibbon(const Object& ribbon, std::span<const RibbonPoint> points);

}  // namespace engine::internal
