#pragma once

#include <map>
#include <memory>

#include "engine/animation/keyframes.h"
#include "engine/character/skeleton.h"

namespace engine {

// The movement of a whole skeleton over time.
struct BodyClip {
  float length = 0;
  Keyframes<Vec3> root;
  std::vector<Keyframes<Quat>> rotations;  // By bone.

  Pose Sample(float time) const;
};

// A skeleton and the clips made for it.
class ClipLibrary {
 public:
  explicit ClipLibrary(const gltf::Model& model);
  // Reads a model asset once; all characters share it from then on.
  static std::shared_ptr<const ClipLibrary> Load(std::string_view key);

  const Skeleton& Bones() const { return skeleton; }
  bool Has(std::string_view clip) const { return clips.contains(clip); }
  // Throws std::out_of_range when there is none.
  const BodyClip& Find(std::string_view clip) const;

 private:
  Skeleton skeleton;
  std::map<std::string, BodyClip, std::less<>> clips;
};

}  // namespace engine
