/*
 * Plays a single dive so that the keeper's clip and the ball reach the goal in step, or out of
 * step by a chosen verdict. PlayAnimation fills the plan, puts the clips into the animator's
 * slots, derives a playing speed and creates the motion. OnUpdate then advances that motion frame
 * by frame and tells the ball when a saving dive has reached it. Reset ends the motion and can be
 * called at any time, also when nothing plays.
 */
#include "practice/keeper_bench/test_keeper_animation.h"

#include "core/records/constants.h"
#include "match/rules/save_model.h"

namespace {

constexpr char JUMP_ANIM[] = "FarRegion";
constexpr char STAND_ANIM[] = "FailedFarStand";
// A late keeper is this far through his jump when the ball passes.
constexpr float kLateShare = 0.75f;

}  // namespace

void TestKeeperAnimation::PlayAnimation(const KeeperOutputValues& keeperOutput, Vec3 ballPosAtKeeperPlane,
                                        float ballReachTime, float swipeAngle) {
  // The former motion must be gone before the plan is overwritten for the new dive.
  Reset();
  const KeeperAnimations& animations = KeeperAnimations::Get();
  const SaveType save = keeperOutput.save;
  plan.ballRegion = KeeperAnimConstants::GetKeeperAnim(ballPosAtKeeperPlane, tuning.goal);
  // Has to be set before ChooseDive, which reads plan.direction. A ball at exactly x = 0 counts as
  // left.
  plan.direction = ballPosAtKeeperPlane.x > 0 ? Directions::RIGHT : Directions::LEFT;
  plan.saves = save == SaveType::SAVE;
  const KeeperAnimObject& own = animations.Of(plan.ballRegion);
  // The plan keeps only the address, so ChooseDive must return an entry that outlives the dive,
  // not a temporary.
  plan.dive = &ChooseDive(own, save, swipeAngle);
  plan.catches = plan.saves && plan.dive->activeHand == KeeperAnimObject::Hand::BOTH;
  if (plan.dive->activeHand == KeeperAnimObject::Hand::BOTH) {
    base::log::Debug("Set Radius: {}", tuning.ball.maxRadius);
  }

  // In these cases the dive aims at the ball's own point. Otherwise it goes to the default contact
  // of its clip, placed in the plane kAimZ.
  const bool meetsBall =
      plan.saves || save == SaveType::TOO_LATE || (save == SaveType::TOO_EARLY && !own.closeRegion);
  plan.contact = meetsBall ? ballPosAtKeeperPlane
                           : Vec3(XY(DefaultContact(*plan.dive, plan.direction, {}, tuning.goal)), kAimZ);
  if (contactMarker) contactMarker.SetPosition(plan.contact);

  const auto& reactions = plan.catches ? animations.winCatchStand
                          : plan.saves ? animations.winStand
                                       : animations.lossStand;
  animator->OverrideClip(JUMP_ANIM, plan.dive->animationClip);
  animator->OverrideClip(STAND_ANIM, engine::Rng().Pick(reactions));

  // Asked for after the override, so that it is the length of the clip chosen for this dive.
  const float length = animator->LengthOfSlot(JUMP_ANIM);
  // Clip seconds up to the meeting, divided by the ball's seconds, so ballReachTime must not be 0.
  // If contact comes 1 second into the clip and the ball takes 0.5, the speed is 2. A late keeper
  // would get 0.75 / 0.5 = 1.5, which the cap lowers to 1 so that he does not hurry.
  float speed = GetAppropriateReachTime(save, length) / ballReachTime;
  if (save == SaveType::TOO_LATE) speed = std::min(speed, 1.0f);
  base::log::Debug("Speed: {}", speed);
  motion.emplace(keeper, hitPoint, plan, DiveTiming::At(speed, *plan.dive, length));
}

void TestKeeperAnimation::Reset() {
  motion.reset();
  DiveMotion::Reset(keeper, hitPoint);
  animator->SetSpeed(1);
  keeper.SetPosition({0, 0, Constants::GoalZPlane});
}

void TestKeeperAnimation::OnUpdate() {
  // Advance stands before plan.saves because a dive that misses has to move too; the other way
  // round it would freeze.
  if (motion && motion->Advance(engine::DeltaTime()) && plan.saves) {
    ball->BounceType(plan.dive->activeHand, motion->HoldPoint());
  }
}

const KeeperAnimObject& TestKeeperAnimation::ChooseDive(const KeeperAnimObject& own, SaveType save,
                                                        float swipeAngle) const {
  if (!own.closeRegion) return own;
  if (save == SaveType::TOO_LATE) return KeeperAnimations::Get().Named(own.tooLateRegion);
  // A too early dive to the right keeps its own clip for angles within 45 degrees of 0: 30 does,
  // 60 takes a variant. To the left the angle alone never keeps it.
  if (save != SaveType::TOO_EARLY || (plan.direction == Directions::RIGHT && std::abs(swipeAngle) < 45))
    return own;
  const std::string& variant = TooEarlyVariant(own, plan.direction, swipeAngle);
  // Compares addresses, not text, so another field that holds the same name does not match.
  if (&variant == &own.leftTopRegion) base::log::Debug("Returning Left Top Region");
  return KeeperAnimations::Get().Named(variant);
}

float TestKeeperAnimation::GetAppropriateReachTime(SaveType save, float clipLength) const {
  // An early keeper is timed by clearancePercentage instead of by the contact, which ends the
  // slide and the jump.
  if (save == SaveType::TOO_EARLY) return clipLength * plan.dive->clearancePercentage;
  const float toContact = clipLength * (plan.dive->slidePercentage + plan.dive->jumpPercentage);
  return save == SaveType::TOO_LATE ? toContact * kLateShare : toContact;
}

REGISTER_BEHAVIOUR(TestKeeperAnimation);
