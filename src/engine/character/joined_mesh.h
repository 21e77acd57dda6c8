#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/gltf/model.h"

namespace engine {

// A vertex of a skinned figure, as the renderer takes it. `layer.x` tells the figure's material which of its
// pictures paints the vertex.
struct SkinnedVertex {
  Vec3 position;
  Vec3 normal;
  Vec2 uv;
  Vec2 layer;
  glm::ivec4 joints;
  glm::vec4 weights;
};

struct JoinedMesh {
  std::vector<SkinnedVertex> vertices;
  std::vector<std::uint32_t> indices;
};

// One mesh to join, and the layer that its vertices are painted from.
struct MeshLayer {
  const gltf::Primitive* triangles = nullptr;
  int layer = 0;
};

// The meshes one after the other, so that a figure of several pictures is drawn in one call. Each mesh's
// blend shapes take the weights (shares of the full shape) in turn; shapes beyond the weights get none.
JoinedMesh Join(std::span<const MeshLayer> meshes, std::span<const float> shapeWeights);

}  // namespace engine
