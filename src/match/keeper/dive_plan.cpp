/*
 * Turns a verdict into a dive to show. PlanDive finds the region of the goal that the ball enters,
 * then takes that region's own dive or a substitute, depending on the verdict and the swipe.
 * TimeDive follows once the clip is loaded and its length known, and sets the speed that fits it
 * to the ball's arrival. A plan points into the animations it was made from, so they have to
 * outlive it.
 */
#include "match/keeper/dive_plan.h"

#include "match/rules/keeper_calculations.h"
#include "match/rules/save_model.h"

namespace {

// Faster balls are pushed away instead of caught.
constexpr float kMostCatchableSpeed = 14;
// A verdict that comes as the ball arrives, or after it, still gets a dive of a few frames.
constexpr float kLeastReach = 0.05f;
constexpr float kLateMargin = 0.02f;

// These verdicts show the dive that was swiped, not the one that the ball called for.
bool FollowsTheSwipe(SaveType verdict) { return verdict == SaveType::OUT || verdict == SaveType::NOT_SAVE; }

// The swipe alone picks the dive. One marked as close gives way to its deflecting variant.
const KeeperAnimObject& MissedShotDive(const KeeperAnimations& animations, float swipeAngle) {
  const KeeperAnimObject& dive = animations.Of(AnimData::GetSwipeAnimsOut(swipeAngle));
  return dive.closeRegion ? animations.Named(dive.deflectRegion) : dive;
}

// The sectors are read as for a ball on the left, so for one on the right the swipe is flipped
// first. Entry 0 of the row is skipped. A sector that leads to OUT, or no fitting sector, ends in
// the deflecting variant of the dive for H.
const KeeperAnimObject& WrongWayDive(const KeeperAnimations& animations, Anims region, float swipeAngle,
                                     float ballX) {
  const AnimData& row = AnimData::Of(region);
  float angle = AnimData::ConvertAngleTo360(swipeAngle);
  if (ballX > 0) angle = KeeperCalculations::FlipSwipe(angle);
  for (int sector = 1; sector < std::ssize(row.anims); ++sector) {
    if (!KeeperCalculations::IsAngleCorrect(angle, row.Sector(sector))) continue;
    if (row.anims[sector] == Anims::OUT) break;
    return animations.Of(row.anims[sector]);
  }
  return animations.Named(animations.Of(Anims::H).deflectRegion);
}

}  // namespace

// A clip of 2 s at speed 2 lasts 1 s, so a slide share of 0.2 takes 0.2 s.
DiveTiming DiveTiming::At(float speed, const KeeperAnimObject& dive, float clipLength) {
  const float length = clipLength / speed;
  return {speed, length * dive.slidePercentage, length * dive.jumpPercentage, length * dive.dropPercentage};
}

DivePlan PlanDive(const KeeperAnimations& animations, const StrikerOutputValues& shot,
                  const KeeperOutputValues& verdict, Vec3 keeper, const GoalLimits& goal) {
  const Vec3 ballFromKeeper = shot.ballKeeperPlanePosition;
  // Region and side go by the ball as seen from the keeper, the contact by its place in the world:
  // 2 to the right of a keeper at x 1 is x 3.
  const Vec3 ball = ballFromKeeper + kRight * keeper.x;
  // An angle that is not a number would fail every comparison below, so it counts as 0. Others are
  // folded into -180 to 180: 270 becomes -90.
  const float angle = std::isfinite(verdict.swipeAngle) ? DeltaAngle(0, verdict.swipeAngle) : 0;

  DivePlan plan{.ballRegion = KeeperAnimConstants::GetKeeperAnim(ballFromKeeper, goal)};
  // A ball outside the goal overrules the verdict. This also keeps OUT away from the lookups by
  // region below, which throw for it.
  const SaveType save = plan.ballRegion == Anims::OUT ? SaveType::OUT : verdict.save;
  // A swipe of 120 goes right, one of 45 left; exactly 90 counts as left.
  const bool goesRight = FollowsTheSwipe(save) ? std::abs(angle) > 90 : ballFromKeeper.x > 0;
  plan.direction = goesRight ? Directions::RIGHT : Directions::LEFT;
  plan.saves = save == SaveType::SAVE;

  bool meetsBall = false;
  if (save == SaveType::OUT) {
    plan.dive = &MissedShotDive(animations, angle);
  } else if (save == SaveType::NOT_SAVE) {
    plan.dive = &WrongWayDive(animations, plan.ballRegion, angle, ballFromKeeper.x);
  } else {
    const KeeperAnimObject& own = animations.Of(plan.ballRegion);
    const bool isMistimed = save == SaveType::TOO_EARLY || save == SaveType::TOO_LATE;
    plan.dive = &own;
    // A mistimed dive still goes to the ball's place unless it is a close one, which changes into
    // another dive below.
    meetsBall = plan.saves || (isMistimed && !own.closeRegion);
    if (plan.saves && own.activeHand == KeeperAnimObject::Hand::BOTH) {
      // Only a dive with both hands can catch. At a speed of 15 it is swapped for the deflecting
      // one; at 14 the ball is held, unless it has touched the wall.
      const bool isTooFast = shot.GroundSpeed() > kMostCatchableSpeed;
      if (isTooFast) plan.dive = &animations.Named(own.deflectRegion);
      plan.catches = !isTooFast && !shot.stopperCollision;
    } else if (isMistimed && own.closeRegion) {
      plan.dive = &animations.Named(save == SaveType::TOO_LATE ? own.tooLateRegion
                                                               : TooEarlyVariant(own, plan.direction, angle));
    }
  }
  plan.contact = meetsBall ? ball : DefaultContact(*plan.dive, plan.direction, keeper, goal);
  return plan;
}

DiveTiming TimeDive(const DivePlan& plan, SaveType verdict, float clipLength, float reach) {
  const KeeperAnimObject& dive = *plan.dive;
  reach = std::max(kLeastReach, reach);
  // Slide and jump together have to fill the reach: if they are half of a 2 s clip and the ball is
  // 0.5 s away, the clip plays at speed 2.
  float speed = clipLength * (dive.slidePercentage + dive.jumpPercentage) / reach;
  // The verdict comes here as it was judged, so a ball outside the goal has to be checked for
  // again.
  if (FollowsTheSwipe(verdict) || plan.ballRegion == Anims::OUT) {
    speed = 1;
  } else if (verdict == SaveType::TOO_EARLY) {
    // Here the clearance share of the clip has to be over when the ball arrives.
    speed = std::max(clipLength * dive.clearancePercentage / reach, 1.0f);
  } else if (verdict == SaveType::TOO_LATE) {
    // With a range that starts at 0.3 and a reach of 0.5, the speed is 0.32 / 0.5 = 0.64.
    speed = std::min((AnimData::Of(plan.ballRegion).timeRange.x + kLateMargin) / reach, 1.0f);
  }
  return DiveTiming::At(speed, dive, clipLength);
}

// Down is a different sector for each side: -60 is down for a dive to the left but not to the
// right, -120 the reverse, and -90 is down for both. The top sector is shared, and other angles
// give the plain side dive.
const std::string& TooEarlyVariant(const KeeperAnimObject& dive, Directions direction, float swipeAngle) {
  const bool pointsDown = direction == Directions::LEFT ? -90 <= swipeAngle && swipeAngle < -45
                                                        : -135 < swipeAngle && swipeAngle <= -90;
  if (pointsDown) return dive.leftBottomRegion;
  return 45 <= swipeAngle && swipeAngle < 135 ? dive.leftTopRegion : dive.leftRegion;
}

// The default region is in twentieths of the goal's width and tenths of its height. In a goal 8
// wide and 3 high, (5, 4) lies 2 to the side of the keeper and 1.2 up.
Vec3 DefaultContact(const KeeperAnimObject& dive, Directions direction, Vec3 keeper, const GoalLimits& goal) {
  return {keeper.x + dive.defaultRegion.x * static_cast<float>(direction) * goal.goalWidth / 20,
          dive.defaultRegion.y * goal.goalHeight / 10, keeper.z - dive.handOffset.z};
}
