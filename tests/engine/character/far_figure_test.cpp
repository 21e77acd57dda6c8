#include <gmock/gmock.h>

#include <map>

#include "engine/gltf/model_cache.h"

namespace {

using engine::gltf::Cached;
using engine::gltf::Primitive;

struct Box {
  Vec3 least{std::numeric_limits<float>::max()};
  Vec3 most{std::numeric_limits<float>::lowest()};
};

Box BoxAround(const std::vector<Vec3>& points) {
  Box box;
  for (const Vec3& point : points) {
    box.least = glm::min(box.least, point);
    box.most = glm::max(box.most, point);
  }
  return box;
}

float Nearest(const Vec3& point, const std::vector<Vec3>& points) {
  float nearest = std::numeric_limits<float>::max();
  for (const Vec3& other : points) nearest = std::min(nearest, glm::distance(point, other));
  return nearest;
}

// The vertices on an edge that only one triangle uses: the seams, cuffs and collars that stay where they are.
std::vector<Vec3> OnOpenEdges(const Primitive& part) {
  std::map<std::pair<std::uint32_t, std::uint32_t>, int> uses;
  for (std::size_t i = 0; i < part.indices.size(); i += 3) {
    for (int corner = 0; corner < 3; ++corner) {
      const std::uint32_t a = part.indices[i + corner], b = part.indices[i + (corner + 1) % 3];
      ++uses[std::minmax(a, b)];
    }
  }
  std::vector<Vec3> found;
  for (const auto& [edge, count] : uses) {
    if (count != 1) continue;
    found.push_back(part.positions[edge.first]);
    found.push_back(part.positions[edge.second]);
  }
  return found;
}

// The far figures, for the men of a wall, are thinned copies of the full ones
// (tools/characters/far_figure.py): every part is there in fewer triangles, on the same skin and with the
// same face shapes, and keeps its seams where they are, so that no crack opens. A full figure remade without
// its far copy made again would leave the wall in the old shape, which the seams show.
TEST(FarFigure, IsTheFullFigureInFewerTrianglesWithItsSeamsInPlace) {
  for (const char* name : {"Male", "Female"}) {
    SCOPED_TRACE(name);
    const auto& full = Cached(std::string("Models/Characters/") + name);
    const auto& far = Cached(std::string("Models/Characters/") + name + "Far");
    ASSERT_EQ(far.meshes.size(), full.meshes.size());
    ASSERT_EQ(far.skins.size(), 1u);
    EXPECT_EQ(far.skins[0].joints, full.skins[0].joints);
    const std::size_t joints = far.skins[0].joints.size();
    std::size_t fullTriangles = 0, farTriangles = 0;
    for (std::size_t m = 0; m < full.meshes.size(); ++m) {
      const auto& fullMesh = full.meshes[m];
      const auto& farMesh = far.meshes[m];
      SCOPED_TRACE(fullMesh.name);
      ASSERT_EQ(farMesh.name, fullMesh.name);
      EXPECT_EQ(farMesh.targetNames, fullMesh.targetNames);
      const Primitive& whole = fullMesh.primitives.at(0);
      const Primitive& thinned = farMesh.primitives.at(0);
      ASSERT_EQ(thinned.targets.size(), whole.targets.size());
      fullTriangles += whole.indices.size() / 3;
      farTriangles += thinned.indices.size() / 3;
      EXPECT_LT(thinned.indices.size(), whole.indices.size());

      // As large, to a centimetre, which is about a pixel where a wall is nearest to a camera.
      const Box fullBox = BoxAround(whole.positions), farBox = BoxAround(thinned.positions);
      for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(farBox.least[axis], fullBox.least[axis], 0.01f) << "axis " << axis;
        EXPECT_NEAR(farBox.most[axis], fullBox.most[axis], 0.01f) << "axis " << axis;
      }
      for (std::size_t v = 0; v < thinned.positions.size(); ++v) {
        ASSERT_NEAR(thinned.weights[v].x + thinned.weights[v].y + thinned.weights[v].z + thinned.weights[v].w,
                    1.0f, 1e-4f);
        for (int slot = 0; slot < 4; ++slot) ASSERT_LT(thinned.joints[v][slot], static_cast<int>(joints));
      }
      for (const Vec3& seam : OnOpenEdges(thinned)) ASSERT_LT(Nearest(seam, whole.positions), 1e-5f);
    }
    EXPECT_LT(farTriangles, fullTriangles / 2);
  }
}

}  // namespace
