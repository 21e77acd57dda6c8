#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/math.h"

namespace engine {

namespace gltf {
struct Model;
}

// Where the root bone is, and how each bone is turned against its parent.
struct Pose {
  Vec3 root{};
  std::vector<Quat> rotations;
};

Pose Blend(const Pose& from, const Pose& to, float t);

// A bone's position and rotation on the axes of the whole character.
struct BonePlace {
  Vec3 position{};
  Quat rotation = kNoRotation;
};

// The bones of a character, each after its parent. Bones rest unrotated, facing z, and the two of a pair end
// in ".L" and ".R": that is all it takes to mirror a pose.
class Skeleton {
 public:
  struct Bone {
    std::string name;
    std::optional<int> parent;
    Vec3 offset{};  // From the parent.
  };

  explicit Skeleton(std::vector<Bone> bones);
  // The file's nodes up to its first mesh, under the same numbers.
  explicit Skeleton(const gltf::Model& model);

  const std::vector<Bone>& Bones() const { return bones; }
  // Throws std::out_of_range for a name that no bone has.
  int Find(std::string_view name) const;

  Pose RestPose() const;
  Pose Mirrored(const Pose& pose) const;
  BonePlace Place(const Pose& pose, int bone) const;
  // Gives a bone this rotation on the character's axes.
  void Turn(Pose& pose, int bone, Quat rotation) const;

 private:
  std::vector<Bone> bones;
  std::vector<int> opposites;
};

}  // namespace engine
