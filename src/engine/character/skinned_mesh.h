#pragma once

#include <span>

#include "engine/object.h"

namespace engine {

// A handle to a template's SkinnedGeometry.
class SkinnedMesh : public Object {
 public:
  static bool Accepts(const Object& object);

  // In percent. Shapes beyond the list get none, and weights beyond the mesh's shapes do nothing.
  void SetBlendShapeWeights(std::span<const float> percents) const;
};

}  // namespace engine
