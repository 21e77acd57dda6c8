#pragma once

#include <string>
#include <vector>

#include "base/record.h"
#include "match/rules/shot_records.h"

// One dive, as it is animated: to the keeper's own right, which is the striker's left.
struct KeeperAnimObject {
  enum class Hand { NONE, LEFT, RIGHT, BOTH, BOTH_DEFLECT };
  enum class ReactionType { SIDE_FALL, CENTER_CATCH_STAND, CENTER_STAND };

  std::string name;
  bool closeRegion = false;  // Made on the feet; only such a dive has variants.
  std::string animationClip;

  // Shares of the clip's length. The hands meet the ball after the slide and the jump; after the clearance
  // the dive is visibly spent.
  float slidePercentage = 0;
  float jumpPercentage = 0;
  float dropPercentage = 0;
  float clearancePercentage = 0;

  Vec3 handOffset{};  // Where the clip meets the ball: sideways, up and forwards from where it starts.
  Hand activeHand = Hand::NONE;
  ReactionType celebrationType = ReactionType::SIDE_FALL;
  Vec2 defaultRegion{};  // Where the hands go when they miss, in tenths of half the goal.

  // The names of the variants.
  std::string leftRegion, leftTopRegion, leftBottomRegion;  // For a swipe that came too early.
  std::string tooLateRegion;
  std::string deflectRegion;

  bool UsesBothHands() const { return activeHand == Hand::BOTH || activeHand == Hand::BOTH_DEFLECT; }

  RECORD_FIELDS(name, closeRegion, animationClip, slidePercentage, jumpPercentage, dropPercentage,
                clearancePercentage, handOffset, activeHand, celebrationType, defaultRegion, leftRegion,
                leftTopRegion, leftBottomRegion, tooLateRegion, deflectRegion)
};

// All of the keeper's dives, and the clips of his reactions to them.
struct KeeperAnimations {
  std::vector<KeeperAnimObject> jumpAnimations;  // The regions A to Q, then the variants.
  std::vector<std::string> winStand, lossStand, winCatchStand, winAfterStand;
  std::string lossCenterStand;

  // The set that ships with the game.
  static const KeeperAnimations& Get();

  // Both throw std::out_of_range when there is no such dive.
  const KeeperAnimObject& Of(Anims region) const;
  const KeeperAnimObject& Named(std::string_view name) const;
  // The clips that may follow a dive.
  std::vector<std::string> Reactions(KeeperAnimObject::ReactionType ending, bool keeperWon) const;

  RECORD_FIELDS(jumpAnimations, winStand, lossStand, winCatchStand, winAfterStand, lossCenterStand)
};
