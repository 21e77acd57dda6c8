/*
 * Passes blend shape weights on to the QML geometry, whose change signal makes it rebuild its
 * vertices.
 */
#include "engine/character/skinned_mesh.h"

#include "engine/character/quick/skinned_geometry.h"
#include "engine/internal/object_state.h"

namespace engine {

bool SkinnedMesh::Accepts(const Object& object) {
  return qobject_cast<internal::SkinnedGeometry*>(&object.State().qt);
}

void SkinnedMesh::SetBlendShapeWeights(std::span<const float> percents) const {
  QList<float> weights;
  // The geometry takes shares of the full shape, so 50 percent becomes 0.5.
  for (const float percent : percents) weights.append(percent / 100);
  internal::WriteProperty(*this, "shapeWeights", QVariant::fromValue(weights));
}

}  // namespace engine
