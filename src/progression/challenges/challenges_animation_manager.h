#pragma once

#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"

class ChallengesPrefab;

// The motion of the challenges screen between a claim and the redraw of its list: the card's claim, the
// medal bar and the level badge. The list is redrawn once per claim, when both the motion and the server's
// reply are done.
class ChallengesAnimationManager : public engine::Behaviour {
 public:
  static inline engine::Ref<ChallengesAnimationManager> Instance;

  // The claim tap: the reply and the motion are both awaited again.
  void ClaimStarted();
  void ChallengeCompleteAnimation(const engine::Ref<ChallengesPrefab>& card, int trophy);
  // The server's reply to the claim.
  void ClaimRewardResponseRecieved();
  // The gem unlock's card goes, and the bought challenges come in its place.
  void UnlockChallengesWithGemAnimation();
  void ClaimButtonInteractableToggle(bool isInteractable, const engine::Button& currentPressedButton) const;

  engine::Ref<ChallengesPrefab> lockedStatePrefab;

  bool IsAnimationsComplete() const { return isAnimationsComplete; }
  int PendingRefreshes() const { return challengesRefreshedCount; }

 private:
  void OnCreate() override;
  void OnDestroy() override;
  engine::Routine CompleteChallenge(engine::Ref<ChallengesPrefab> card, int trophy);
  engine::Routine FillChallengeProgress(float fillAmount, float duration);
  engine::Routine MoveClaimedChallengeDown(engine::Ref<ChallengesPrefab> card, float duration);
  engine::Routine UnlockChallenges(float disappearTime);
  void ChangeRewardLevelAnim(bool reachesLast);
  void RefreshWhenBothDone();

  bool isAnimationsComplete = true;
  bool isClaimRewardResponseRecieved = true;
  int challengesRefreshedCount = 0;
  int runningMotions = 0;

  float claimDuration = Field("claimDuration").Or(0.6f);
};
