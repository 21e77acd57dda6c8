/*
 * Infers an impact from the ball's speed over one fixed step and its nearness to the net, then
 * drives the net's material with a damped swing.
 */
#include "match/goal/goal_net.h"

REGISTER_BEHAVIOUR(GoalNet);

namespace {

constexpr float kReach = 0.35f;
// Slower is a ball that rolls about; faster is one that was put back on its spot.
constexpr float kSlowestImpact = 4;
constexpr float kFastestImpact = 100;
constexpr float kBulgePerSpeed = 0.06f;
constexpr float kDeepestBulge = 1.1f;
constexpr float kSwingRate = 13;
constexpr float kDamping = 3.6f;
constexpr float kSwingTime = 1.6f;

}  // namespace

// Measures in the goal's own space to the nearest of the sides, top and back. Short of kReach
// behind the goal line it gives -1, whose size exceeds kReach, so no impact is registered there.
float GoalNet::DistanceToNet(Vec3 point) const {
  const Vec3 local = GetObject().As<engine::Node>().ToLocal(point);
  if (local.z < kReach) return -1;
  return std::min({size.x / 2 - std::abs(local.x), size.y - local.y, size.z - local.z});
}

void GoalNet::OnFixedUpdate() {
  if (!ball) return;
  const Vec3 position = ball.Position();
  const float speed = glm::distance(std::exchange(lastPosition, position), position) / engine::kFixedStep;
  if (speed < kSlowestImpact || speed > kFastestImpact || std::abs(DistanceToNet(position)) > kReach) return;
  // A speed of 10 gives a bulge of 0.6; from about 18.3 upwards it stays at 1.1.
  strength = std::min(speed * kBulgePerSpeed, kDeepestBulge);
  sinceImpact = 0;
  material.Set("point", position);
}

void GoalNet::OnUpdate() {
  if (strength == 0) return;
  sinceImpact += engine::DeltaTime();
  // Zeroed before the material is set, so a last bulge of 0 is sent and the net does not freeze in
  // mid-swing.
  if (sinceImpact > kSwingTime) strength = 0;
  material.Set("bulge", strength * std::sin(sinceImpact * kSwingRate) * std::exp(-sinceImpact * kDamping));
}
