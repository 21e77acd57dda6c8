/*
 * Plays a planned dive on the keeper's skeleton, frame by frame. The constructor records where he
 * starts, sets the goals of his arms and triggers the clip; Advance then leads him through slide,
 * jump and fall to idle, drawing the arms onto the hit point and letting them go again. The clip
 * has to be loaded first, since its length is what the timing is worked out from. Reset clears the
 * arm weight, the rig's offset and the hit point's parent, which a dive leaves changed.
 */
#include "match/keeper/dive_motion.h"

#include "core/records/constants.h"
#include "match/characters/player.h"

namespace {

using Hand = KeeperAnimObject::Hand;

constexpr float kBothHandsApart = 0.3f;
// A leap is made higher or lower by this share of what the ball's height differs from the clip's, and the
// arms do the rest.
constexpr float kLeapShare = 0.75f;
// No joint is lowered nearer to the grass than this.
constexpr float kClearance = 0.07f;
// A lying keeper is no higher than this, and a ball this near to his hips' depth is about to touch him.
constexpr float kLyingHeight = 0.5f;
constexpr float kTouchDepth = 0.75f;

// Square to the goal line, as the clips are made.
Quat FacingThePitch() { return LookRotation(-kForward); }

}  // namespace

// Only missing children are made, so a node that served an earlier dive keeps its two. The first
// child is the left hand's and the second the right's.
HitPoint::HitPoint(engine::Node point) : node(std::move(point)) {
  while (node.Children().size() < 2) engine::CreateNode("HandTarget", node);
  leftHandTarget = node.Children()[0].As<engine::Node>();
  rightHandTarget = node.Children()[1].As<engine::Node>();
}

// A distance of 0.3 puts the targets 0.15 to either side of the node; at 0 both lie on it.
void HitPoint::SetDistance(float distance) const {
  leftHandTarget.SetLocalPosition(-kRight * distance / 2.0f);
  rightHandTarget.SetLocalPosition(kRight * distance / 2.0f);
}

DiveMotion::DiveMotion(engine::Node character, engine::Node target, const DivePlan& dive,
                       const DiveTiming& times)
    : keeper(std::move(character)),
      animator(keeper.GetInChildren<engine::CharacterAnimator>()),
      hitPoint(std::move(target)),
      plan(dive),
      timing(times),
      startPos(keeper.Position()),
      startRotation(keeper.Rotation()) {
  ChooseRig();
  hitPoint.node.SetPosition(plan.contact);
  hitPoint.node.SetRotation(FacingThePitch());
  animator->SetSpeed(timing.speed);
  animator->SetBool(AnimationParams::MIRROR_ANIM, plan.direction == Directions::RIGHT);
  animator->SetTrigger(AnimationParams::JUMP_ANIM);
}

void DiveMotion::Reset(const engine::Node& keeper, const engine::Node& hitPoint) {
  const auto animator = keeper.GetInChildren<engine::CharacterAnimator>();
  animator->SetArmWeight(0);
  animator->SetTrigger(AnimationParams::RESET_ANIM);
  // Takes back the lift that Reach gave the rig inside the keeper's node.
  animator->GetObject().As<engine::Node>().SetLocalPosition({});
  // The last fall left the point hanging on the hips, where it would go on moving with them.
  hitPoint.Attach(keeper.Parent());
}

// One call can pass through more than one state: a long frame that ends the slide may bring the
// contact too. The time has to be counted before the states are looked at.
bool DiveMotion::Advance(float seconds) {
  if (state == KeeperState::IDLE) return false;
  currentTime += seconds;
  const float contactTime = timing.slide + timing.jump;

  if (state == KeeperState::SLIDE) {
    Slide(InverseLerp(0, timing.slide, currentTime));
    if (currentTime > timing.slide) state = KeeperState::JUMP;
  }
  // With the contact due at 0.50 s and frames of 0.02 s, a frame at 0.48 s still waits, since 0.49
  // is short of it, while one at 0.495 s counts as the contact.
  if (state == KeeperState::JUMP) {
    // In the frame nearest to the moment: a ball flies its own width in half a frame.
    if (currentTime + seconds / 2 < contactTime) {
      Reach(std::pow(InverseLerp(timing.slide, contactTime, currentTime), Constants::RigWeightExponent));
      return false;
    }
    Reach(1);
    state = KeeperState::FALL;
    return true;
  }
  if (state == KeeperState::FALL) {
    // From here the goal of the hands falls with the body instead of staying in the air. It is
    // attached once, in the first frame of the fall.
    if (const engine::Node& hips = animator->Bone("Hips"); !hitPoint.node.IsUnder(hips))
      hitPoint.node.Attach(hips);
    // The arms are free halfway through the drop: if that lasts 0.4 s, the weight is 0.5 after 0.1
    // s and 0 from 0.2 s on.
    Reach(Clamp01(1 - 2 * (currentTime - contactTime) / timing.drop));
    if (currentTime > contactTime + timing.drop) {
      animator->SetSpeed(1);
      state = KeeperState::IDLE;
    }
  }
  return false;
}

engine::Node DiveMotion::HoldPoint() const {
  return animator->Bone(plan.direction == Directions::LEFT ? "Hold.R" : "Hold.L");
}

// The ball has to be low, at most kTouchDepth in front of the hips and not behind them. With the
// hips at z 10 that is from 9.25 to 10. Across the goal, the body reaches from the outermost of
// toes, head and palms, widened by the ball's radius.
bool DiveMotion::LiesInTheWayOf(Vec3 ball) const {
  const Vec3 hips = animator->Bone("Hips").Position();
  if (std::max(hips.y, ball.y) > kLyingHeight || ball.z > hips.z || ball.z < hips.z - kTouchDepth)
    return false;
  const auto x = [this](const char* bone) { return animator->Bone(bone).Position().x; };
  const auto [left, right] = std::minmax({x("Toes.L"), x("Toes.R"), x("Head"), x("Palm.L"), x("Palm.R")});
  return ball.x > left - Constants::BALL_RADIUS && ball.x < right + Constants::BALL_RADIUS;
}

void DiveMotion::ChooseRig() const {
  const KeeperAnimObject& dive = *plan.dive;
  hitPoint.SetDistance(dive.UsesBothHands() ? kBothHandsApart : 0);
  if (dive.UsesBothHands()) {
    animator->SetArmGoals({{"Palm.L", hitPoint.leftHandTarget}, {"Palm.R", hitPoint.rightHandTarget}});
  } else if (dive.activeHand == Hand::NONE) {
    animator->SetArmGoals({});
  } else {
    // Mirroring the clip swaps the hands.
    const bool usesRight = (dive.activeHand == Hand::RIGHT) == (plan.direction == Directions::LEFT);
    // A right-handed clip uses the right hand in a dive to the left and the left hand in a
    // mirrored one; a left-handed clip does the opposite.
    animator->SetArmGoals({{usesRight ? "Hold.R" : "Hold.L", hitPoint.node}});
  }
}

void DiveMotion::Slide(float share) const {
  keeper.SetPosition({Mix(startPos.x, plan.SlideTargetX(), share), startPos.y, startPos.z});
  keeper.SetRotation(Mix(startRotation, FacingThePitch(), share));
}

// The weight draws the arms and, for dives that end in a side fall, also shifts the whole rig up
// or down. Other dives keep the height of their clip.
void DiveMotion::Reach(float weight) const {
  animator->SetArmWeight(weight);
  const KeeperAnimObject& dive = *plan.dive;
  if (dive.celebrationType != KeeperAnimObject::ReactionType::SIDE_FALL) return;
  const auto rig = animator->GetObject().As<engine::Node>();
  // For a contact at 2.0 and clip hands at 1.6, full weight lifts him by 0.3. A contact below the
  // clip's hands gives a negative lift.
  float lift = (plan.contact.y - dive.handOffset.y) * kLeapShare * weight;
  for (const char* joint :
       {"Thigh.L", "Thigh.R", "Shin.L", "Shin.R", "Toes.L", "Toes.R", "UpperArm.L", "UpperArm.R"}) {
    // Measured in the rig's own space, so the lift of the last frame does not count. A joint at
    // 0.27 leaves room for 0.20, which turns a lift of -0.45 into -0.20; one already below the
    // clearance allows no lowering at all.
    const float room = rig.ToLocal(animator->Bone(joint).Position()).y - kClearance;
    lift = std::max(lift, -std::max(room, 0.0f));
  }
  rig.SetLocalPosition(VectorUp(lift));
}

// A missing clip is logged and the slot is left as it was, so the length given is that of whatever
// the slot holds. It is read after the override, to measure the clip that will play.
float LoadDive(engine::CharacterAnimator& animator, const KeeperAnimObject& dive,
               const std::vector<std::string>& reactions) {
  constexpr char kJumpSlot[] = "Default_Jump";
  if (animator.HasClip(dive.animationClip)) {
    animator.OverrideClip(kJumpSlot, dive.animationClip);
  } else {
    base::log::Error("AnimationClip for {} is null", dive.name);
  }
  animator.OverrideClip("Default_Celebration", engine::Rng().Pick(reactions));
  return animator.LengthOfSlot(kJumpSlot);
}
