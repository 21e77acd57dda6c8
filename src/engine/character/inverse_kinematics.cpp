/*
 * Corrects a pose bone by bone, working on the character's axes and storing the results relative
 * to each parent. The arm is solved as a triangle of upper arm, forearm and the line from shoulder
 * to wrist. The order runs from parent to child, because turning a bone carries along everything
 * below it.
 */
#include "engine/character/inverse_kinematics.h"

namespace engine {
namespace {

// A fully straight arm would lose its elbow's side.
constexpr float kStraightest = 0.995f;
constexpr float kMostHeadTurn = glm::radians(70.0f);
constexpr float kNeckShare = 0.4f;

Quat Between(Vec3 from, Vec3 to) { return {Normalized(from), Normalized(to)}; }

void TurnBy(const Skeleton& skeleton, Pose& pose, int bone, Quat turn) {
  skeleton.Turn(pose, bone, turn * skeleton.Place(pose, bone).rotation);
}

}  // namespace

void ReachFor(const Skeleton& skeleton, Pose& pose, int socket, Vec3 target, float weight) {
  if (weight <= 0) return;
  const int hand = skeleton.Bones()[socket].parent.value();
  const int forearm = skeleton.Bones()[hand].parent.value();
  const int upperArm = skeleton.Bones()[forearm].parent.value();
  const auto at = [&](int bone) { return skeleton.Place(pose, bone).position; };

  const Vec3 shoulder = at(upperArm);
  const Vec3 elbow = at(forearm);
  const auto [wrist, handRotation] = skeleton.Place(pose, hand);
  // The hand keeps its rotation, so the socket keeps its offset from the wrist: moving the wrist
  // by the socket's error brings the socket to the target. A weight of 0.5 covers half that way.
  const Vec3 wanted = wrist + (target - at(socket)) * Clamp01(weight) - shoulder;
  const Vec3 axis = Normalized(wanted);
  if (axis == Vec3(0)) return;

  const float upper = glm::distance(shoulder, elbow);
  const float lower = glm::distance(elbow, wrist);
  // Keeps the triangle solvable. Bones of 0.3 and 0.25 allow spans from about 0.050 to 0.547.
  const float span =
      std::clamp(glm::length(wanted), std::abs(upper - lower) / kStraightest, (upper + lower) * kStraightest);
  // The law of cosines gives how far along the axis the elbow lies. Two bones of 0.3 and a span of
  // 0.4 give 0.2, which leaves the elbow about 0.224 off the axis.
  const float along = (upper * upper - lower * lower + span * span) / (2 * span);

  // Swinging the whole arm onto the axis first carries the elbow's side along, which then decides
  // where it bends.
  const Quat swing = Between(wrist - shoulder, axis);
  const Vec3 swungElbow = swing * (elbow - shoulder);
  const Vec3 outwards = Normalized(swungElbow - axis * glm::dot(swungElbow, axis));
  const Vec3 bentElbow = axis * along + outwards * std::sqrt(std::max(upper * upper - along * along, 0.0f));

  TurnBy(skeleton, pose, upperArm, Between(swungElbow, bentElbow) * swing);
  // Reads the places again, since the upper arm's turn has moved the forearm and hand.
  TurnBy(skeleton, pose, forearm, Between(at(hand) - at(forearm), shoulder + axis * span - at(forearm)));
  skeleton.Turn(pose, hand, handRotation);
}

void LookTowards(const Skeleton& skeleton, Pose& pose, int head, Vec3 target, float weight) {
  const BonePlace place = skeleton.Place(pose, head);
  if (weight <= 0 || Normalized(target - place.position) == Vec3(0)) return;

  const Quat whole = Between(place.rotation * kForward, target - place.position);
  // This is 1 up to the limit and shrinks beyond it: 140 degrees gives 0.5, so the turn stays at
  // 70.
  const float allowed = kMostHeadTurn / std::max(glm::angle(whole), kMostHeadTurn);
  const Quat turn = Mix(kNoRotation, whole, Clamp01(weight) * allowed);
  TurnBy(skeleton, pose, skeleton.Bones()[head].parent.value(), Mix(kNoRotation, turn, kNeckShare));
  // Set on the character's axes, so the neck's share is contained in the head's turn and not added
  // to it.
  skeleton.Turn(pose, head, turn * place.rotation);
}

}  // namespace engine
