/*
 * Feeds the joined meshes of a model to Qt Quick 3D as one geometry. The vertex layout is declared
 * once, when the component is complete. From then on, a change of any property joins the meshes
 * again and replaces both buffers.
 */
#include "engine/character/quick/skinned_geometry.h"

#include <QtGui/QVector3D>

#include "base/log.h"
#include "engine/character/joined_mesh.h"
#include "engine/gltf/model_cache.h"
#include "engine/internal/buffer_bytes.h"

namespace engine::internal {

void SkinnedGeometry::componentComplete() {
  QQuick3DGeometry::componentComplete();
  setStride(sizeof(SkinnedVertex));
  // Offsets and types must match SkinnedVertex, whose memory is handed over as it is. The joints
  // are integers, unlike the other vertex fields.
  addAttribute(Attribute::PositionSemantic, offsetof(SkinnedVertex, position), Attribute::F32Type);
  addAttribute(Attribute::NormalSemantic, offsetof(SkinnedVertex, normal), Attribute::F32Type);
  addAttribute(Attribute::TexCoord0Semantic, offsetof(SkinnedVertex, uv), Attribute::F32Type);
  addAttribute(Attribute::TexCoord1Semantic, offsetof(SkinnedVertex, layer), Attribute::F32Type);
  addAttribute(Attribute::JointSemantic, offsetof(SkinnedVertex, joints), Attribute::I32Type);
  addAttribute(Attribute::WeightSemantic, offsetof(SkinnedVertex, weights), Attribute::F32Type);
  addAttribute(Attribute::IndexSemantic, 0, Attribute::U32Type);
  // Only used to order the drawing: bones can take the vertices anywhere.
  setBounds({-1, 0, -1}, {1, 2, 1});
  // Connected only now, so the properties set while the component is created don't each cause a
  // rebuild. The first build therefore has to be called directly.
  connect(this, &SkinnedGeometry::changed, this, &SkinnedGeometry::Rebuild);
  Rebuild();
}

void SkinnedGeometry::Rebuild() {
  base::log::Guard("Building a skinned mesh", [this] {
    const gltf::Model& source = gltf::Cached(model.toStdString());
    std::vector<MeshLayer> parts;
    for (int i = 0; i < meshes.size(); ++i) {
      const gltf::Mesh* found = source.FindMesh(meshes[i].toStdString());
      // Thrown before either buffer is touched, so the previous mesh stays in place.
      if (!found) throw std::invalid_argument((model + " has no mesh " + meshes[i]).toStdString());
      // With layers [4], the first mesh gets 4 and the second its own place, 1.
      parts.push_back({&found->primitives.at(0), layers.value(i, i)});
    }
    const std::vector<float> weights(shapeWeights.begin(), shapeWeights.end());
    const JoinedMesh joined = Join(parts, weights);
    setVertexData(BytesOf(joined.vertices));
    setIndexData(BytesOf(joined.indices));
    update();
  });
}

}  // namespace engine::internal
