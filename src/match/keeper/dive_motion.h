#pragma once

#include "engine/character/character_animator.h"
#include "match/keeper/dive_plan.h"

// The point that the keeper's hands reach for, with a target for each hand on either side of it.
class HitPoint {
 public:
  // Uses the node's two children, and makes them if it has none.
  explicit HitPoint(engine::Node node);

  void SetDistance(float distance) const;

  engine::Node node;
  engine::Node leftHandTarget;
  engine::Node rightHandTarget;
};

// Carries a keeper through a planned dive: slides him so that the clip's hands come out at the contact, draws
// them onto it as he jumps, and lets go of it as he falls.
class DiveMotion {
 public:
  enum class KeeperState { IDLE, SLIDE, JUMP, FALL };

  // Starts the dive. The clips have to be in the animator's slots.
  DiveMotion(engine::Node keeper, engine::Node hitPoint, const DivePlan& plan, const DiveTiming& timing);

  // Stands a keeper up, with his hands free.
  static void Reset(const engine::Node& keeper, const engine::Node& hitPoint);

  // True once: when the hands arrive.
  bool Advance(float seconds);
  KeeperState State() const { return state; }
  // Where a caught ball sits.
  engine::Node HoldPoint() const;
  // Whether he lies on the grass just ahead of a ball that is too low to pass over him.
  bool LiesInTheWayOf(Vec3 ball) const;

 private:
  void ChooseRig() const;
  void Slide(float share) const;
  void Reach(float weight) const;

  engine::Node keeper;
  engine::Ref<engine::CharacterAnimator> animator;
  HitPoint hitPoint;
  DivePlan plan;
  DiveTiming timing;
  Vec3 startPos;
  Quat startRotation;
  KeeperState state = KeeperState::SLIDE;
  float currentTime = 0;  // Since the start of the dive.
};

// Puts a dive's clip, and one of the reactions, into the keeper's animator. Gives the length of the dive.
float LoadDive(engine::CharacterAnimator& animator, const KeeperAnimObject& dive,
               const std::vector<std::string>& reactions);
