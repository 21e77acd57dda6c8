/*
 * Builds a Model from a glTF file by way of tinygltf. Load parses the file and then converts
 * nodes, meshes, materials, skins and animations list by list, reading their numbers through
 * ReadAccessor. Items refer to each other by index, and indices are checked against the file's
 * lists on the way, so the order of the lists in the Model must stay that of the file. Problems
 * surface as a std::runtime_error from Require, to which Load adds the path.
 */
#include "engine/gltf/model.h"

#include <fmt/format.h>
#include <tiny_gltf.h>

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>
#include <map>
#include <numeric>
#include <stdexcept>

#include "engine/gltf/accessors.h"

namespace engine::gltf {
namespace {

using Attributes = std::map<std::string, int>;

template <class List>
int CheckedIndex(int index, const List& list) {
  // The index is compared as a signed number, so the -1 that tinygltf uses for "none" is rejected
  // here. OptionalIndex is for places where it is allowed.
  Require(index >= 0 && index < std::ssize(list), "an index is out of range");
  return index;
}

template <class List>
std::optional<int> OptionalIndex(int index, const List& list) {
  return index < 0 ? std::nullopt : std::optional(CheckedIndex(index, list));
}

// Components that the file leaves out, such as the alpha of a colour, are 1.
template <class Vector>
std::vector<Vector> ReadAttribute(const tinygltf::Model& file, const Attributes& attributes, const char* name,
                                  std::optional<std::size_t> expectedCount) {
  const auto found = attributes.find(name);
  // A missing attribute gives an empty list, even when a count is expected. One that is present
  // must match the count exactly.
  if (found == attributes.end()) return {};
  const Table table = ReadAccessor(file, found->second);
  Require(table.Rows() == expectedCount.value_or(table.Rows()), "vertex lists differ in length");

  // Starting from ones is what fills the gaps: a colour stored as three numbers keeps an alpha of
  // 1. Columns beyond the vector's length are ignored.
  std::vector<Vector> vectors(table.Rows(), Vector(1));
  for (std::size_t row = 0; row < vectors.size(); ++row) {
    for (int column = 0; column < std::min<int>(table.width, Vector::length()); ++column) {
      vectors[row][column] = static_cast<typename Vector::value_type>(table.At(row, column));
    }
  }
  return vectors;
}

Primitive ReadPrimitive(const tinygltf::Model& file, const tinygltf::Primitive& source) {
  Require(source.mode == TINYGLTF_MODE_TRIANGLES, "only triangles are supported");
  Primitive primitive;
  // The positions are read first, since their number is what the other vertex lists and the blend
  // shapes are checked against.
  primitive.positions = ReadAttribute<Vec3>(file, source.attributes, "POSITION", std::nullopt);
  const std::size_t count = primitive.positions.size();
  primitive.normals = ReadAttribute<Vec3>(file, source.attributes, "NORMAL", count);
  primitive.uvs = ReadAttribute<Vec2>(file, source.attributes, "TEXCOORD_0", count);
  primitive.colors = ReadAttribute<glm::vec4>(file, source.attributes, "COLOR_0", count);
  primitive.joints = ReadAttribute<glm::ivec4>(file, source.attributes, "JOINTS_0", count);
  primitive.weights = ReadAttribute<glm::vec4>(file, source.attributes, "WEIGHTS_0", count);
  for (const Attributes& target : source.targets) {
    primitive.targets.push_back({ReadAttribute<Vec3>(file, target, "POSITION", count),
                                 ReadAttribute<Vec3>(file, target, "NORMAL", count)});
  }

  if (source.indices < 0) {
    // Without indices, each three vertices in a row form a triangle, so the list is simply 0, 1, 2
    // and so on. Users of a primitive can thus rely on indices in both cases.
    primitive.indices.resize(count);
    std::iota(primitive.indices.begin(), primitive.indices.end(), 0);
  } else {
    for (const float index : ReadAccessor(file, source.indices).numbers) {
      Require(index >= 0 && index < count, "a triangle uses a missing vertex");
      primitive.indices.push_back(static_cast<std::uint32_t>(index));
    }
  }
  primitive.material = OptionalIndex(source.material, file.materials);
  return primitive;
}

Mesh ReadMesh(const tinygltf::Model& file, const tinygltf::Mesh& source) {
  Mesh mesh{.name = source.name};
  for (const auto& primitive : source.primitives) mesh.primitives.push_back(ReadPrimitive(file, primitive));
  // glTF itself has no names for blend shapes; exporters commonly put them in the extras of the
  // mesh. Without them the list stays empty.
  if (source.extras.Has("targetNames")) {
    const tinygltf::Value& names = source.extras.Get("targetNames");
    for (int i = 0; i < static_cast<int>(names.ArrayLen()); ++i) {
      mesh.targetNames.push_back(names.Get(i).Get<std::string>());
    }
  }
  return mesh;
}

Material ReadMaterial(const tinygltf::Material& source) {
  const auto& surface = source.pbrMetallicRoughness;
  return {.name = source.name,
          .baseColor = glm::make_vec4(surface.baseColorFactor.data()),
          .metallic = static_cast<float>(surface.metallicFactor),
          .roughness = static_cast<float>(surface.roughnessFactor),
          .doubleSided = source.doubleSided};
}

Node ReadNode(const tinygltf::Model& file, const tinygltf::Node& source) {
  // Channels animate translation, rotation and scale separately, and Node has no place for a
  // matrix, so such a node is refused instead of losing its transform.
  Require(source.matrix.empty(), "a node has a matrix instead of a translation, rotation and scale");
  // The children are copied unchecked here, and the parent is left unset; LinkParents takes care
  // of both once the whole list exists.
  Node node{.name = source.name,
            .children = source.children,
            .mesh = OptionalIndex(source.mesh, file.meshes),
            .skin = OptionalIndex(source.skin, file.skins)};
  // tinygltf leaves these lists empty when the file omits them, and the defaults of Node then
  // stand.
  if (source.translation.size() == 3) node.translation = glm::make_vec3(source.translation.data());
  if (source.scale.size() == 3) node.scale = glm::make_vec3(source.scale.data());
  // The file stores x, y, z, w, while the constructor takes w first.
  if (const auto& q = source.rotation; q.size() == 4) node.rotation = glm::dquat(q[3], q[0], q[1], q[2]);
  return node;
}

// Derives each node's parent from the lists of children and checks those indices on the way. A
// node that is nobody's child keeps an empty parent, which marks it as a root.
void LinkParents(std::vector<Node>& nodes) {
  for (int parent = 0; parent < std::ssize(nodes); ++parent) {
    for (const int child : nodes[parent].children) nodes[CheckedIndex(child, nodes)].parent = parent;
  }
}

Skin ReadSkin(const tinygltf::Model& file, const tinygltf::Skin& source) {
  // Each joint starts with an identity matrix, which is what glTF prescribes when a skin has no
  // bind matrices. Both lists have the same length, and entry i of one belongs to entry i of the
  // other.
  Skin skin{source.name, source.joints, std::vector(source.joints.size(), glm::mat4(1))};
  for (const int joint : skin.joints) CheckedIndex(joint, file.nodes);
  if (source.inverseBindMatrices < 0) return skin;

  const Table table = ReadAccessor(file, source.inverseBindMatrices);
  // A matrix takes one row of 16 numbers. Surplus rows are tolerated and ignored, but a missing
  // one would make the loop read past the end of the table.
  Require(table.width == 16 && table.Rows() >= skin.joints.size(), "a skin lacks bind matrices");
  for (std::size_t i = 0; i < skin.joints.size(); ++i) {
    // Both glTF and glm store matrices column by column, so the numbers can be taken as they lie.
    skin.inverseBindMatrices[i] = glm::make_mat4(&table.numbers[i * 16]);
  }
  return skin;
}

Channel::Path ReadPath(const std::string& name) {
  if (name == "translation") return Channel::Path::Translation;
  if (name == "rotation") return Channel::Path::Rotation;
  if (name == "scale") return Channel::Path::Scale;
  Require(name == "weights", "a channel animates an unknown property");
  return Channel::Path::Weights;
}

// A spline key is a tangent, the value and another tangent.
std::vector<float> WithoutTangents(const std::vector<float>& values, std::size_t keyCount) {
  // There must be at least one key, or this divides by zero. Two keys of a translation come as 18
  // numbers: 18 / 2 / 3 = 3 per part, and the value of key 1 starts at (1 * 3 + 1) * 3 = 12.
  const std::size_t width = values.size() / keyCount / 3;
  std::vector<float> kept;
  for (std::size_t key = 0; key < keyCount; ++key) {
    std::copy_n(values.begin() + (key * 3 + 1) * width, width, std::back_inserter(kept));
  }
  return kept;
}

Channel ReadChannel(const tinygltf::Model& file, const tinygltf::AnimationChannel& source,
                    const tinygltf::AnimationSampler& sampler) {
  // A channel without a target node has -1 here and is rejected.
  Channel channel{.node = CheckedIndex(source.target_node, file.nodes),
                  .path = ReadPath(source.target_path),
                  .stepped = sampler.interpolation == "STEP",
                  .times = ReadAccessor(file, sampler.input).numbers,
                  .values = ReadAccessor(file, sampler.output).numbers};
  // Has to precede WithoutTangents and Width(), which both divide by the number of keys.
  Require(!channel.times.empty(), "a channel has no keys");
  if (sampler.interpolation == "CUBICSPLINE") {
    channel.values = WithoutTangents(channel.values, channel.times.size());
  }
  // The width for weights depends on the number of blend shapes, so it is taken from the data. The
  // check below then still catches a remainder: 7 values for 3 keys give a width of 2, and 2 * 3
  // is not 7.
  const std::size_t width = channel.path == Channel::Path::Weights    ? channel.Width()
                            : channel.path == Channel::Path::Rotation ? 4
                                                                      : 3;
  Require(channel.values.size() == width * channel.times.size(), "a channel's values do not match its keys");
  return channel;
}

Animation ReadAnimation(const tinygltf::Model& file, const tinygltf::Animation& source) {
  Animation animation{.name = source.name};
  for (const auto& channel : source.channels) {
    const auto& sampler = source.samplers[CheckedIndex(channel.sampler, source.samplers)];
    animation.channels.push_back(ReadChannel(file, channel, sampler));
    // The last key counts as the latest, as glTF demands rising times. The longest channel sets
    // the duration, so with channels ending at 1.5 and 2 it is 2.
    animation.duration = std::max(animation.duration, animation.channels.back().times.back());
  }
  return animation;
}

tinygltf::Model Parse(const std::filesystem::path& path) {
  tinygltf::TinyGLTF parser;
  // Reporting success without decoding anything lets the parser accept files whatever their
  // pictures hold.
  const auto skipPicture = [](tinygltf::Image*, int, std::string*, std::string*, int, int,
                              const unsigned char*, int, void*) { return true; };
  parser.SetImageLoader(skipPicture, nullptr);

  tinygltf::Model file;
  std::string error, warning;
  const bool parsed = path.extension() == ".glb" ? parser.LoadBinaryFromFile(&file, &error, &warning, path)
                                                 : parser.LoadASCIIFromFile(&file, &error, &warning, path);
  // The parser's own message becomes the text of the exception.
  Require(parsed, error);
  return file;
}

template <class Item>
const Item* FindNamed(const std::vector<Item>& items, std::string_view name) {
  // With duplicate names the first item wins. The result points into the list, so it is valid only
  // as long as the model lives and that list is not changed.
  const auto found = std::ranges::find(items, name, &Item::name);
  return found == items.end() ? nullptr : &*found;
}

}  // namespace

std::optional<int> Model::FindNode(std::string_view name) const {
  const Node* node = FindNamed(nodes, name);
  // The distance from the start of the list is the node's index, the form in which children,
  // joints and channels refer to nodes.
  return node ? std::optional(static_cast<int>(node - nodes.data())) : std::nullopt;
}

const Mesh* Model::FindMesh(std::string_view name) const { return FindNamed(meshes, name); }

const Animation* Model::FindAnimation(std::string_view name) const { return FindNamed(animations, name); }

Model Load(const std::filesystem::path& path) try {
  const tinygltf::Model file = Parse(path);
  Model model;
  for (const auto& node : file.nodes) model.nodes.push_back(ReadNode(file, node));
  // Needs the full list, because a child may come after its parent or before it.
  LinkParents(model.nodes);
  for (const auto& mesh : file.meshes) model.meshes.push_back(ReadMesh(file, mesh));
  for (const auto& material : file.materials) model.materials.push_back(ReadMaterial(material));
  for (const auto& skin : file.skins) model.skins.push_back(ReadSkin(file, skin));
  for (const auto& animation : file.animations) model.animations.push_back(ReadAnimation(file, animation));
  return model;
} catch (const std::runtime_error& error) {
  // The try block spans the whole function, so errors from parsing and from converting both get
  // the path.
  throw std::runtime_error(fmt::format("Cannot read the model {}: {}", path.string(), error.what()));
}

}  // namespace engine::gltf
