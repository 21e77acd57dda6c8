/*
 * Writes a small glTF document to a temporary folder, loads it with Load and compares the model
 * with the numbers that went in. The same document, damaged in one place at a time, then has to be
 * refused with a runtime_error.
 */
#include "engine/gltf/model.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "base/files.h"
#include "support/temporary_folder.h"

namespace engine::gltf {
namespace {

// A coloured triangle under a root node, with a sparse blend shape and a clip that lifts it.
nlohmann::json Triangle() {
  // The 88 bytes hold positions from 0, colours from 36, indices from 48, key times from 56 and
  // key values from 64. The sparse shape has no bytes of its own: its index at 52 is the
  // triangle's third index, and its value at 76 is the clip's second key. Moving one of these
  // moves the other.
  return nlohmann::json::parse(R"({
    "asset": {"version": "2.0"},
    "buffers": [{"byteLength": 88, "uri": "data:application/octet-stream;base64,AAAAAAAAAAAAAAAAAACAPwAAAAAAAAAAAAAAAAAAAEAAAAAA/wAAAAD/AAAAAP8AAAABAAIAAAAAAAAAAADAPwAAAAAAAAAAAAAAAAAAAAAAAEBAAAAAAA=="}],
    "bufferViews": [{"buffer": 0, "byteLength": 88},
                    {"buffer": 0, "byteOffset": 36, "byteLength": 12, "byteStride": 4}],
    "accessors": [
      {"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"},
      {"bufferView": 1, "componentType": 5121, "normalized": true, "count": 3, "type": "VEC3"},
      {"bufferView": 0, "byteOffset": 48, "componentType": 5123, "count": 3, "type": "SCALAR"},
      {"bufferView": 0, "byteOffset": 56, "componentType": 5126, "count": 2, "type": "SCALAR"},
      {"bufferView": 0, "byteOffset": 64, "componentType": 5126, "count": 2, "type": "VEC3"},
      {"componentType": 5126, "count": 3, "type": "VEC3", "sparse": {"count": 1,
        "indices": {"bufferView": 0, "byteOffset": 52, "componentType": 5123},
        "values": {"bufferView": 0, "byteOffset": 76}}}],
    "meshes": [{"name": "Sail", "extras": {"targetNames": ["Tall"]}, "primitives": [
      {"attributes": {"POSITION": 0, "COLOR_0": 1}, "indices": 2, "targets": [{"POSITION": 5}]}]}],
    "nodes": [{"name": "Root", "children": [1]}, {"name": "Sail", "mesh": 0, "rotation": [0, 1, 0, 0]}],
    "animations": [{"name": "Lift", "samplers": [{"input": 3, "output": 4}],
                    "channels": [{"sampler": 0, "target": {"node": 1, "path": "translation"}}]}]
  })");
}

Model LoadJson(const nlohmann::json& content) {
  const TemporaryFolder folder;
  const base::Path file = folder.Path() / "model.gltf";
  base::WriteFile(file, content.dump());
  // The model is complete before the folder is destroyed, so the file is there for as long as Load
  // reads it.
  return Load(file);
}

TEST(GltfModel, ReadsMeshesNodesAndClips) {
  const Model model = LoadJson(Triangle());

  const Primitive& sail = model.FindMesh("Sail")->primitives.at(0);
  EXPECT_EQ(sail.positions.at(2), Vec3(0, 2, 0));
  // Colours are normalized bytes, so 255 reads as 1, and the alpha that a VEC3 lacks is filled in
  // as 1.
  EXPECT_EQ(sail.colors.at(1), glm::vec4(0, 1, 0, 1));
  EXPECT_EQ(sail.indices, (std::vector<std::uint32_t>{0, 1, 2}));
  // A sparse accessor without a buffer view starts as zeros, and only vertex 2 is replaced.
  EXPECT_EQ(sail.targets.at(0).positions, (std::vector<Vec3>{{0, 0, 0}, {0, 0, 0}, {0, 3, 0}}));
  EXPECT_EQ(model.meshes[0].targetNames, std::vector<std::string>{"Tall"});

  const Node& node = model.nodes.at(*model.FindNode("Sail"));
  EXPECT_EQ(node.parent, model.FindNode("Root"));
  // The document lists x, y, z, w, while Quat takes w first.
  EXPECT_EQ(node.rotation, Quat(0, 0, 1, 0));

  const Animation& lift = *model.FindAnimation("Lift");
  EXPECT_EQ(lift.duration, 1.5f);
  // Two keys of three numbers each, in one flat list.
  EXPECT_EQ(lift.channels.at(0).values, (std::vector<float>{0, 0, 0, 0, 3, 0}));
}

TEST(GltfModel, RejectsDamagedFiles) {
  // In order: more positions than the buffer holds, fewer colours than positions, indices read out
  // of the position bytes, fewer key values than key times, a child that is not among the two
  // nodes, and a mesh past the only one.
  const std::pair<const char*, int> damages[] = {{"/accessors/0/count", 300},     {"/accessors/1/count", 2},
                                                 {"/accessors/2/byteOffset", 14}, {"/accessors/4/count", 1},
                                                 {"/nodes/0/children/0", 7},      {"/nodes/1/mesh", 1}};
  for (const auto& [path, value] : damages) {
    nlohmann::json content = Triangle();
    content[nlohmann::json::json_pointer(path)] = value;
    EXPECT_THROW(LoadJson(content), std::runtime_error) << path;
  }
  EXPECT_THROW(Load("nowhere.glb"), std::runtime_error);
}

}  // namespace
}  // namespace engine::gltf
