/*
 * Plays a controller's states on the nodes of a rig. An update moves the state player on by scaled
 * world time and raises the events it passed. Posing then takes the player's current pose,
 * corrects head and arms, and writes the result to the bone nodes. The nodes are stored under the
 * skeleton's bone numbers, so one index serves both the pose and the nodes.
 */
#include "engine/character/character_animator.h"

#include "engine/assets/asset_index.h"
#include "engine/character/inverse_kinematics.h"

namespace engine {

REGISTER_BEHAVIOUR(CharacterAnimator);

namespace {

Node ChildNamed(const Node& parent, const std::string& name) {
  for (const Object& child : parent.Children()) {
    if (child.Name() == name) return child.As<Node>();
  }
  throw std::invalid_argument(fmt::format("The rig lacks the bone {}, which its clips move", name));
}

}  // namespace

CharacterAnimator::CharacterAnimator()
    : states(LoadData<AnimatorController>(Field("controller").As<std::string>()),
             ClipLibrary::Load(Field("clips").As<std::string>())) {
  for (const Skeleton::Bone& bone : states.Library().Bones().Bones()) {
    // Parents come first in a skeleton, so the parent's node is already in the list when its child
    // is looked up.
    bones.push_back(ChildNamed(bone.parent ? bones[*bone.parent] : rig, bone.name));
  }
}

void CharacterAnimator::LookAt(Node target, float weight) {
  lookTarget = std::move(target);
  lookWeight = weight;
}

void CharacterAnimator::OnUpdate() {
  // The player has already moved on when these are raised, so a listener sees the state entered by
  // this step.
  for (const std::string& event : states.Advance(WorldDeltaTime() * speed)) On(event).SafeInvoke();
}

void CharacterAnimator::ShowPose() {
  const Skeleton& skeleton = states.Library().Bones();
  Pose pose = states.CurrentPose();
  if (lookTarget) {
    LookTowards(skeleton, pose, skeleton.Find("Head"), rig.ToLocal(lookTarget.Position()), lookWeight);
  }
  // A target may hang on the root bone, so that moves first.
  bones.front().SetLocalPosition(pose.root);
  bones.front().SetLocalRotation(pose.rotations.front());
  for (const auto& [socket, target] : armGoals) {
    if (target) ReachFor(skeleton, pose, skeleton.Find(socket), rig.ToLocal(target.Position()), armWeight);
  }
  // Bone 0 was written above, before the targets were read.
  for (std::size_t bone = 1; bone < bones.size(); ++bone) bones[bone].SetLocalRotation(pose.rotations[bone]);
}

}  // namespace engine
