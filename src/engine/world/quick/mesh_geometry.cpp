/*
 * Turns triangles into a geometry that Qt Quick 3D can draw, with all attributes of a vertex side
 * by side in one buffer. It loads once QML has completed the object and again when `model` or
 * `part` changes; SetTriangles replaces whatever was there.
 */
#include "engine/world/quick/mesh_geometry.h"

#include <QtGui/QVector3D>

#include "base/log.h"
#include "engine/gltf/model_cache.h"
#include "engine/internal/buffer_bytes.h"

namespace engine::internal {
namespace {

// The stride and attribute offsets come from this struct, so a new field needs its own
// addAttribute.
struct Vertex {
  Vec3 position;
  Vec3 normal;
  Vec2 uv;
  glm::vec4 color;
};

template <class Value>
Value ValueOr(const std::vector<Value>& values, std::size_t index, Value fallback) {
  // A list that is not empty must be as long as the positions.
  return values.empty() ? fallback : values[index];
}

}  // namespace

void MeshGeometry::componentComplete() {
  QQuick3DGeometry::componentComplete();
  // Connected only now, so that setting the initial properties one by one does not load a
  // half-named mesh.
  connect(this, &MeshGeometry::sourceChanged, this, &MeshGeometry::Load);
  Load();
}

void MeshGeometry::Load() {
  // Even an empty geometry needs its layout: the renderer divides by the stride.
  if (model.isEmpty()) return SetTriangles({});
  base::log::Guard(model.toStdString(), [&] {
    const gltf::Mesh* mesh = gltf::Cached(model.toStdString()).FindMesh(part.toStdString());
    if (!mesh || mesh->primitives.size() != 1) {
      throw std::invalid_argument(fmt::format("There is no mesh \"{}\" of one material", part.toStdString()));
    }
    SetTriangles(mesh->primitives.front());
  });
}

void MeshGeometry::SetTriangles(const gltf::Primitive& triangles) {
  std::vector<Vertex> vertices;
  vertices.reserve(triangles.positions.size());
  // Starting at the first vertex rather than at zero keeps the origin out of the bounds of a mesh
  // that lies away from it.
  Vec3 low = ValueOr(triangles.positions, 0, Vec3(0));
  Vec3 high = low;
  for (std::size_t i = 0; i < triangles.positions.size(); ++i) {
    vertices.push_back({triangles.positions[i], ValueOr(triangles.normals, i, kUp),
                        ValueOr(triangles.uvs, i, Vec2(0)), ValueOr(triangles.colors, i, glm::vec4(1))});
    low = glm::min(low, triangles.positions[i]);
    high = glm::max(high, triangles.positions[i]);
  }

  // Drops the attributes of an earlier call, which would otherwise be added again.
  clear();
  setStride(sizeof(Vertex));
  addAttribute(Attribute::PositionSemantic, offsetof(Vertex, position), Attribute::F32Type);
  addAttribute(Attribute::NormalSemantic, offsetof(Vertex, normal), Attribute::F32Type);
  addAttribute(Attribute::TexCoord0Semantic, offsetof(Vertex, uv), Attribute::F32Type);
  addAttribute(Attribute::ColorSemantic, offsetof(Vertex, color), Attribute::F32Type);
  addAttribute(Attribute::IndexSemantic, 0, Attribute::U32Type);
  setVertexData(BytesOf(vertices));
  setIndexData(BytesOf(triangles.indices));
  setBounds({low.x, low.y, low.z}, {high.x, high.y, high.z});
  update();
}

}  // namespace engine::internal
