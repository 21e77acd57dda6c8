/*
 * Carries a ball in fixed steps at a constant velocity, which a shot sets and a bounce or reset
 * changes.
 */
#include "practice/keeper_bench/ball_rd.h"

void BallRD::Shoot(Vec3 ballPosition, float reachTime) {
  // The velocity is measured from the start, so the ball must first leave any hand and return
  // there.
  Reset();
  velocity = (ballPosition - startPosition) / reachTime;
}

void BallRD::BounceType(KeeperAnimObject::Hand hand, const engine::Node& handTransform) {
  if (hand != KeeperAnimObject::Hand::BOTH) {
    velocity.z *= -0.5f;
    return;
  }
  base::log::Debug("{}", handTransform.Name());
  velocity = {};
  node.SetParent(handTransform);
  node.SetLocalPosition({});
}

void BallRD::Reset() {
  velocity = {};
  node.SetParent(ground);
  node.SetPosition(startPosition);
}

void BallRD::OnFixedUpdate() {
  if (velocity != Vec3(0)) node.SetPosition(node.Position() + velocity * engine::kFixedStep);
}

REGISTER_BEHAVIOUR(BallRD);
