/*
 * Holds the bone hierarchy and does the arithmetic on poses: blending, mirroring, and converting
 * between rotations relative to a parent and places on the character's axes. Poses carry no names,
 * so their rotations must follow the skeleton's bone order.
 */
#include "engine/character/skeleton.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/gltf/model.h"
#include "engine/internal/conversions.h"

namespace engine {
namespace {

std::vector<Skeleton::Bone> BonesOf(const gltf::Model& model) {
  std::vector<Skeleton::Bone> bones;
  for (const gltf::Node& node : model.nodes) {
    // Stopping here, and not skipping, keeps bone numbers equal to node numbers, by which
    // animation channels and skin joints refer to them.
    if (node.mesh) break;
    bones.push_back({node.name, node.parent, internal::FromQt(internal::SizeToQt(node.translation))});
  }
  return bones;
}

std::string OppositeName(std::string name) {
  // "Hand.L" gives "Hand.R". A name without a side comes back unchanged, which makes the bone its
  // own opposite.
  if (name.ends_with(".L") || name.ends_with(".R")) name.back() = name.back() == 'L' ? 'R' : 'L';
  return name;
}

}  // namespace

Pose Blend(const Pose& from, const Pose& to, float t) {
  Pose pose{Mix(from.root, to.root, t), from.rotations};
  for (std::size_t bone = 0; bone < pose.rotations.size(); ++bone) {
    pose.rotations[bone] = Mix(from.rotations[bone], to.rotations[bone], t);
  }
  return pose;
}

Skeleton::Skeleton(std::vector<Bone> list) : bones(std::move(list)) {
  if (bones.empty()) throw std::invalid_argument("A skeleton needs a root bone");
  for (const Bone& bone : bones) {
    // The list of opposites is as long as the number of bones already checked, so bone 3 may only
    // have parents 0 to 2. An empty parent compares as less and passes.
    if (bone.parent >= std::ssize(opposites)) {
      throw std::invalid_argument(fmt::format("The bone {} comes before its parent", bone.name));
    }
    // Throws when one bone of a pair is absent.
    opposites.push_back(Find(OppositeName(bone.name)));
  }
}

Skeleton::Skeleton(const gltf::Model& model) : Skeleton(BonesOf(model)) {}

int Skeleton::Find(std::string_view name) const {
  const auto found = std::ranges::find(bones, name, &Bone::name);
  if (found == bones.end()) throw std::out_of_range(fmt::format("The skeleton has no bone {}", name));
  return static_cast<int>(found - bones.begin());
}

Pose Skeleton::RestPose() const { return {bones.front().offset, std::vector(bones.size(), kNoRotation)}; }

Pose Skeleton::Mirrored(const Pose& pose) const {
  Pose mirrored{pose.root * Vec3(-1, 1, 1), {}};
  for (const int opposite : opposites) {
    const Quat turn = pose.rotations[opposite];
    // Reflecting x keeps the turn about x and reverses those about y and z. The rotation comes
    // from the bone on the other side.
    mirrored.rotations.emplace_back(turn.w, turn.x, -turn.y, -turn.z);
  }
  return mirrored;
}

BonePlace Skeleton::Place(const Pose& pose, int bone) const {
  // A bone without a parent sits at pose.root; its own offset counts only in the rest pose.
  if (!bones[bone].parent) return {pose.root, pose.rotations[bone]};
  const BonePlace parent = Place(pose, *bones[bone].parent);
  return {parent.position + parent.rotation * bones[bone].offset, parent.rotation * pose.rotations[bone]};
}

void Skeleton::Turn(Pose& pose, int bone, Quat rotation) const {
  const auto parent = bones[bone].parent;
  // Taking out the parent's rotation leaves the relative one that a pose stores.
  pose.rotations[bone] = parent ? glm::inverse(Place(pose, *parent).rotation) * rotation : rotation;
}

}  // namespace engine
