/*
 * A card draws nothing when it is created: whoever makes it must follow with SetChallenge or
 * SetLockedState. It then keeps its own copy of the record, so a change to the shared list does
 * not reach it until a record is passed in again.
 */
#pragma once

#include "core/records/challenges.h"
#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"

// One card of the challenges screen: a daily challenge, an achievement, or the offer of more challenges for
// gems. Exactly one of its four groups shows.
class ChallengesPrefab : public engine::Behaviour {
 public:
  void SetChallenge(const ChallengeObject& challenge, bool isAchievement);
  // Draws the card again by its own state.
  void SetChallenge();
  // Turns the card into the offer, which has no challenge behind it: Challenge() and State() keep
  // whatever they held.
  void SetLockedState();

  const ChallengeObject& Challenge() const { return challengeObject; }
  // The state as last worked out, when a record was passed in or a daily challenge claimed. After
  // an achievement's claim it stays Finished until the next record.
  ChallengeState State() const { return challengeState; }
  bool IsAchievement() const { return achievementChallenge; }
  // None until the card has been drawn as finished.
  engine::Button GetClaimButton() const { return claimShown ? claimButton : engine::Button(); }
  const engine::Widget& Body() const { return body; }

 private:
  void OnCreate() override;
  void ShowGroup(const engine::Object& group);
  void DrawProgress();
  void DrawFinished();
  void DrawClaimed();
  void SetPremiumChallenge();
  void SetIcon(const engine::Image& image) const;
  void SetRewardArea(const engine::Text& rewardText, const engine::Image& bagImage) const;
  void ClaimTapped();
  void ClaimDaily();
  void ClaimAchievement();
  void UnlockButtonFunction();

  // A copy, not a link to the shared list: a claim has to write to both.
  ChallengeObject challengeObject;
  ChallengeState challengeState = ChallengeState::NotStarted;
  bool achievementChallenge = false;
  // Set at the first finished drawing and not cleared afterwards, so GetClaimButton still gives
  // the button once the card is claimed.
  bool claimShown = false;
  // Guards achievement claims only; daily ones are stopped by challengeState.
  bool tapped = false;

  engine::Widget body = Field("body");
  engine::Object progressState = Field("progressState");
  engine::Object finishedState = Field("finishedState");
  engine::Object claimedState = Field("claimedState");
  engine::Object lockedState = Field("lockedState");
  engine::Object premiumBadge = Field("premiumBadge");
  engine::Image background = Field("background");

  engine::Image progressIcon = Field("progressIcon");
  engine::Text progressTitle = Field("progressTitle");
  engine::Text progressDescription = Field("progressDescription");
  engine::Text progressText = Field("progressText");
  engine::Image progressFill = Field("progressFill");
  engine::Text progressReward = Field("progressReward");
  engine::Image progressBag = Field("progressBag");

  engine::Image finishedIcon = Field("finishedIcon");
  engine::Text finishedTitle = Field("finishedTitle");
  engine::Text finishedReward = Field("finishedReward");
  engine::Image finishedBag = Field("finishedBag");
  engine::Button claimButton = Field("claimButton");

  engine::Image claimedIcon = Field("claimedIcon");
  engine::Text claimedTitle = Field("claimedTitle");
  engine::Text claimedDescription = Field("claimedDescription");

  engine::Button unlockButton = Field("unlockButton");
  engine::Text unlockText = Field("unlockText");
};
