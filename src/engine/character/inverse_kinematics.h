#pragma once

#include "engine/character/skeleton.h"

// Corrections laid over an animated pose. Targets are on the character's axes, and a weight of 0 leaves the
// pose alone.
namespace engine {

// Bends an arm so that `socket`, a child of its hand, comes to the target, or as near as the arm is long. The
// elbow stays on the side it was bent to, and the hand keeps its rotation.
void ReachFor(const Skeleton& skeleton, Pose& pose, int socket, Vec3 target, float weight);

// Turns `head` towards the target, the neck taking a share, by no more than a neck allows.
void LookTowards(const Skeleton& skeleton, Pose& pose, int head, Vec3 target, float weight);

}  // namespace engine
