#pragma once

#include "engine/behaviour.h"
#include "engine/node.h"
#include "match/keeper/keeper_anim_object.h"

// The bench's ball: it flies straight, at an even speed, and on through its target.
class BallRD : public engine::Behaviour {
 public:
  void Shoot(Vec3 ballPosition, float reachTime);
  // Both hands hold it; one sends it back at half its speed.
  void BounceType(KeeperAnimObject::Hand hand, const engine::Node& handTransform);
  void Reset();

 private:
  void OnFixedUpdate() override;

  const engine::Node node = GetObject().As<engine::Node>();
  const engine::Object ground = node.Parent();
  const Vec3 startPosition = node.Position();
  Vec3 velocity{};
};
