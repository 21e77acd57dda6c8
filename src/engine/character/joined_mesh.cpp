/*
 * Copies the meshes into one vertex list and one index list, mixing blend shapes into the
 * positions on the way.
 */
#include "engine/character/joined_mesh.h"

namespace engine {

JoinedMesh Join(std::span<const MeshLayer> meshes, std::span<const float> shapeWeights) {
  JoinedMesh joined;
  for (const auto& [triangles, layer] : meshes) {
    // A mesh's indices count from its own first vertex. After 100 vertices of earlier meshes, its
    // index 3 becomes 103.
    const auto first = static_cast<std::uint32_t>(joined.vertices.size());
    for (std::size_t i = 0; i < triangles->positions.size(); ++i) {
      joined.vertices.push_back({triangles->positions[i], triangles->normals.at(i), triangles->uvs.at(i),
                                 Vec2(static_cast<float>(layer), 0), triangles->joints.at(i),
                                 triangles->weights.at(i)});
    }
    // Weights are matched to shapes by position, starting again at the first weight for each mesh.
    const std::size_t shapes = std::min(triangles->targets.size(), shapeWeights.size());
    for (std::size_t shape = 0; shape < shapes; ++shape) {
      const std::vector<Vec3>& offsets = triangles->targets[shape].positions;
      for (std::size_t i = 0; shapeWeights[shape] != 0 && i < offsets.size(); ++i)
        joined.vertices[first + i].position += offsets[i] * shapeWeights[shape];
    }
    for (const std::uint32_t index : triangles->indices) joined.indices.push_back(first + index);
  }
  return joined;
}

}  // namespace engine
