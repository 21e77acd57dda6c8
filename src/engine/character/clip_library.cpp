/*
 * Turns a model's animations into clips that can be sampled as whole poses. A clip has one track
 * for the root's position and a rotation track for each bone, in the skeleton's order. Loaded
 * libraries are kept by file in a static map, so later requests for that file get the same object.
 */
#include "engine/character/clip_library.h"

#include "engine/assets/asset_index.h"
#include "engine/gltf/model.h"
#include "engine/internal/conversions.h"

namespace engine {
namespace {

template <class Convert>
auto ReadKeys(const gltf::Channel& channel, Convert convert) {
  Keyframes<decltype(convert(nullptr))> track;
  for (std::size_t key = 0; key < channel.times.size(); ++key) {
    // Values lie flat, Width() floats to a key: with a width of 4, key 2 starts at values[8].
    track.keys.push_back({channel.times[key], convert(&channel.values[key * channel.Width()])});
  }
  return track;
}

BodyClip ReadClip(const gltf::Animation& animation, const Skeleton& skeleton) {
  // Tracks start with a single key at time 0 that holds the rest pose, so a bone without a channel
  // can still be sampled. A channel replaces its bone's track entirely.
  BodyClip clip{animation.duration, {{{0, skeleton.RestPose().root}}}, {}};
  clip.rotations.assign(skeleton.Bones().size(), {{{0, kNoRotation}}});
  for (const gltf::Channel& channel : animation.channels) {
    if (channel.path == gltf::Channel::Path::Rotation) {
      // glTF stores a quaternion as x, y, z, w, while QQuaternion takes w first. The node's number
      // serves as the bone's.
      clip.rotations.at(channel.node) = ReadKeys(
          channel, [](const float* n) { return internal::FromQt(QQuaternion(n[3], n[0], n[1], n[2])); });
    } else if (channel.path == gltf::Channel::Path::Translation && channel.node == 0) {
      clip.root =
          ReadKeys(channel, [](const float* n) { return internal::FromQt(QVector3D(n[0], n[1], n[2])); });
    }
  }
  return clip;
}

}  // namespace

Pose BodyClip::Sample(float time) const {
  Pose pose{root.At(time), {}};
  pose.rotations.reserve(rotations.size());
  for (const auto& track : rotations) pose.rotations.push_back(track.At(time));
  return pose;
}

ClipLibrary::ClipLibrary(const gltf::Model& model) : skeleton(model) {
  for (const gltf::Animation& animation : model.animations)
    clips[animation.name] = ReadClip(animation, skeleton);
}

std::shared_ptr<const ClipLibrary> ClipLibrary::Load(std::string_view key) {
  static std::map<base::Path, std::shared_ptr<const ClipLibrary>> loaded;
  const base::Path file = RequireAsset(AssetKind::Model, key);
  auto& library = loaded[file];
  // If loading throws, the entry stays null and the next request tries again.
  if (!library) library = std::make_shared<ClipLibrary>(gltf::Load(file));
  return library;
}

const BodyClip& ClipLibrary::Find(std::string_view clip) const {
  const auto found = clips.find(clip);
  if (found == clips.end()) throw std::out_of_range(fmt::format("There is no clip {}", clip));
  return found->second;
}

}  // namespace engine
