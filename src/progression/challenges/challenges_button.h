#pragma once

#include "core/session/ui_data.h"
#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"

// The home screen's way into the challenges: it sums up the season and today's challenges in one of four
// looks, one child for each.
class ChallengesButton : public engine::Behaviour {
 public:
  static inline engine::Ref<ChallengesButton> Instance;
  // The player has opened the challenges today (in UTC).
  static inline bool hasChallengeStarted = false;

  // After the challenges screen closes, or a claim changes what the button sums up.
  void Refresh();
  ChallengeButtonState State() const { return buttonState; }

  // The first look whose rule holds, from the season and today's challenges.
  static ChallengeButtonState StateFor(bool startedToday);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void ResetChallengeStartedStatus();
  void SetChallengeStartedStatus();
  void UpdateExternalNotifTriggerTime();
  void SetButton();
  void SetButtonProgress();
  void SetButtonClaimRewards();
  void ButtonLogic();

  ChallengeButtonState buttonState = ChallengeButtonState::FirstStage;

  engine::Object firstStage = Field("firstStage");
  engine::Object progress = Field("progress");
  engine::Object claimChallenge = Field("claimChallenge");
  engine::Object claimReward = Field("claimReward");
  engine::Image progressBadge = Field("progressBadge");
  engine::Text progressLevel = Field("progressLevel");
  engine::Widget progressBar = Field("progressBar");
  engine::Image progressFill = Field("progressFill");
  engine::Text progressText = Field("progressText");
  engine::Image rewardBadge = Field("rewardBadge");
  engine::Text rewardLevel = Field("rewardLevel");
  engine::Object rewardMarker = Field("rewardMarker");
  engine::Template challengesPanel = Field("challengesPanel");
};
