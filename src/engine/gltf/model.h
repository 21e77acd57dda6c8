#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/math.h"

// The content of a glTF file as plain data. Everything stays in the file's own right-handed axes, which are
// the renderer's too: z is the game's z negated. Every index in a loaded model is within its list.
namespace engine::gltf {

// Offsets that a blend shape adds to each vertex at full weight. Either list may be empty.
struct MorphTarget {
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
};

// Triangles that share a material. A vertex list is either empty or as long as `positions`.
struct Primitive {
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  std::vector<Vec2> uvs;           // From the top left of the picture.
  std::vector<glm::vec4> colors;   // Linear RGBA.
  std::vector<glm::ivec4> joints;  // Places in the `joints` of the node's skin.
  std::vector<glm::vec4> weights;
  std::vector<MorphTarget> targets;
  std::vector<std::uint32_t> indices;
  std::optional<int> material;
};

struct Mesh {
  std::string name;
  std::vector<Primitive> primitives;
  std::vector<std::string> targetNames;
};

struct Material {
  std::string name;
  glm::vec4 baseColor{1};  // Linear RGBA.
  float metallic = 0;
  float roughness = 1;
  bool doubleSided = false;
};

struct Node {
  std::string name;
  Vec3 translation{0};
  Quat rotation = kNoRotation;
  Vec3 scale{1};
  std::optional<int> parent;
  std::vector<int> children;
  std::optional<int> mesh;
  std::optional<int> skin;
};

struct Skin {
  std::string name;
  std::vector<int> joints;  // Nodes.
  std::vector<glm::mat4> inverseBindMatrices;
};

// The keys of one property of one node. Spline keys are read as linear ones.
struct Channel {
  enum class Path { Translation, Rotation, Scale, Weights };

  int node = 0;
  Path path = Path::Translation;
  bool stepped = false;
  std::vector<float> times;
  // `Width()` numbers a key: x y z, or x y z w of a rotation, or a weight for each morph target.
  std::vector<float> values;

  std::size_t Width() const { return values.size() / times.size(); }
};

struct Animation {
  std::string name;
  float duration = 0;
  std::vector<Channel> channels;
};

struct Model {
  std::vector<Node> nodes;
  std::vector<Mesh> meshes;
  std::vector<Material> materials;
  std::vector<Skin> skins;
  std::vector<Animation> animations;

  std::optional<int> FindNode(std::string_view name) const;
  const Mesh* FindMesh(std::string_view name) const;
  const Animation* FindAnimation(std::string_view name) const;
};

// Reads a .glb or .gltf file, without its pictures: textures are assets of their own. Throws a
// std::runtime_error that names the file when it is missing or damaged.
Model Load(const std::filesystem::path& file);

}  // namespace engine::gltf
