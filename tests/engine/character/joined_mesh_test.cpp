/*
 * Checks that Join puts several meshes into one list of vertices and one of indices, with the
 * layer of its mesh on each vertex and the blend shapes already added to the positions. The
 * triangles start at different x, so a position tells which mesh it came from.
 */
#include "engine/character/joined_mesh.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// A triangle of three vertices; `tall` adds a blend shape that lifts its first vertex.
gltf::Primitive Triangle(float x, bool tall) {
  gltf::Primitive triangle{.positions = {{x, 0, 0}, {x + 1, 0, 0}, {x, 1, 0}},
                           .normals = std::vector<Vec3>(3, kUp),
                           .uvs = {{0, 0}, {1, 0}, {0, 1}},
                           .joints = std::vector<glm::ivec4>(3, glm::ivec4(2, 0, 0, 0)),
                           .weights = std::vector<glm::vec4>(3, glm::vec4(1, 0, 0, 0)),
                           .indices = {0, 1, 2}};
  if (tall) triangle.targets.push_back({.positions = {{0, 2, 0}, {0, 0, 0}, {0, 0, 0}}});
  return triangle;
}

TEST(JoinedMesh, EachMeshKeepsItsTrianglesLayerAndShapes) {
  const gltf::Primitive skin = Triangle(0, true), shirt = Triangle(5, false), hands = Triangle(9, true);
  const std::array<MeshLayer, 3> meshes{{{&skin, 0}, {&shirt, 1}, {&hands, 0}}};
  // The one weight goes to the first shape of every mesh that has one. The shirt has none and must
  // stay as it is.
  const std::array<float, 1> weights{0.5f};

  const JoinedMesh joined = Join(meshes, weights);

  ASSERT_EQ(joined.vertices.size(), 9u);
  // Each mesh's own 0, 1, 2 moves up by the vertices before it, so the shirt's become 3, 4, 5.
  EXPECT_EQ(joined.indices, (std::vector<std::uint32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
  const std::array<float, 9> layers{0, 0, 0, 1, 1, 1, 0, 0, 0};
  // The lifted vertices get half of their shape's 2: the skin's first goes from (0, 0, 0) to (0,
  // 1, 0).
  const std::array<Vec3, 9> positions{{{0, 1, 0},
                                       {1, 0, 0},
                                       {0, 1, 0},  //
                                       {5, 0, 0},
                                       {6, 0, 0},
                                       {5, 1, 0},  //
                                       {9, 1, 0},
                                       {10, 0, 0},
                                       {9, 1, 0}}};
  for (std::size_t i = 0; i < joined.vertices.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(joined.vertices[i].layer.x, layers[i]);
    EXPECT_EQ(joined.vertices[i].position, positions[i]);
    EXPECT_EQ(joined.vertices[i].joints.x, 2);
  }
  // Without weights, no shape shows.
  EXPECT_EQ(Join(meshes, {}).vertices[0].position, Vec3(0, 0, 0));
}

}  // namespace
}  // namespace engine
