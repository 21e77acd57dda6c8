#include "engine/character/quick/skinned_geometry.h"

#include <QtGui/QVector3D>

#include "base/log.h"
#include "engine/gltf/model_cache.h"
#include "engine/internal/buffer_bytes.h"

namespace engine::internal {
namespace {

struct Vertex {
  Vec3 position;
  Vec3 normal;
  Vec2 uv;
  glm::ivec4 joints;
  glm::vec4 weights;
};

std::vector<Vertex> Shaped(const gltf::Primitive& primitive, const QList<float>& shapeWeights) {
  std::vector<Vertex> vertices;
  for (std::size_t i = 0; i < primitive.positions.size(); ++i) {
    vertices.push_back({primitive.positions[i], primitive.normals.at(i), primitive.uvs.at(i),
                        primitive.joints.at(i), primitive.weights.at(i)});
  }
  for (int shape = 0; shape < std::ssize(primitive.targets); ++shape) {
    const float weight = shapeWeights.value(shape);
    const std::vector<Vec3>& offsets = primitive.targets[shape].positions;
    for (std::size_t i = 0; weight != 0 && i < offsets.size(); ++i)
      vertices[i].position += offsets[i] * weight;
  }
  return vertices;
}

}  // namespace

void SkinnedGeometry::componentComplete() {
  QQuick3DGeometry::componentComplete();
  setStride(sizeof(Vertex));
  addAttribute(Attribute::PositionSemantic, offsetof(Vertex, position), Attribute::F32Type);
  addAttribute(Attribute::NormalSemantic, offsetof(Vertex, normal), Attribute::F32Type);
  addAttribute(Attribute::TexCoord0Semantic, offsetof(Vertex, uv), Attribute::F32Type);
  addAttribute(Attribute::JointSemantic, offsetof(Vertex, joints), Attribute::I32Type);
  addAttribute(Attribute::WeightSemantic, offsetof(Vertex, weights), Attribute::F32Type);
  addAttribute(Attribute::IndexSemantic, 0, Attribute::U32Type);
  // Only used to order the drawing: bones can take the vertices anywhere.
  setBounds({-1, 0, -1}, {1, 2, 1});
  connect(this, &SkinnedGeometry::changed, this, &SkinnedGeometry::Rebuild);
  Rebuild();
}

void SkinnedGeometry::Rebuild() {
  base::log::Guard("Building a skinned mesh", [this] {
    const gltf::Mesh* found = gltf::Cached(model.toStdString()).FindMesh(mesh.toStdString());
    if (!found) throw std::invalid_argument((model + " has no mesh " + mesh).toStdString());
    setVertexData(BytesOf(Shaped(found->primitives.at(0), shapeWeights)));
    setIndexData(BytesOf(found->primitives.at(0).indices));
    update();
  });
}

}  // namespace engine::internal
