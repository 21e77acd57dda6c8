#pragma once

#include "match/keeper/keeper_anim_object.h"
#include "match/rules/match_tuning.h"

// Which dive shows a verdict, to which side, and where its hands go.
struct DivePlan {
  const KeeperAnimObject* dive = nullptr;
  Anims ballRegion = Anims::OUT;
  Directions direction = Directions::LEFT;
  Vec3 contact{};
  bool saves = false;
  bool catches = false;

  // The x at which the keeper has to start the clip for its hands to arrive at the contact.
  float SlideTargetX() const { return contact.x - dive->handOffset.x * static_cast<float>(direction); }
};

// Seconds that the phases of a dive last when its clip is played at `speed`.
struct DiveTiming {
  float speed = 1;
  float slide = 0;
  float jump = 0;
  float drop = 0;

  static DiveTiming At(float speed, const KeeperAnimObject& dive, float clipLength);
};

// With a verdict, the x of the shot's point on the keeper's plane is measured from the keeper.
DivePlan PlanDive(const KeeperAnimations& animations, const StrikerOutputValues& shot,
                  const KeeperOutputValues& verdict, Vec3 keeper, const GoalLimits& goal);

// A saving keeper arrives with the ball, which is `reach` seconds away. An early one is never slower than
// his clip, and a late one never faster.
DiveTiming TimeDive(const DivePlan& plan, SaveType verdict, float clipLength, float reach);

// What a close dive turns into when the swipe came too early. The angle is from -180 to 180.
const std::string& TooEarlyVariant(const KeeperAnimObject& dive, Directions direction, float swipeAngle);

// Where the hands go in a dive from `keeper` that does not meet the ball.
Vec3 DefaultContact(const KeeperAnimObject& dive, Directions direction, Vec3 keeper, const GoalLimits& goal);
