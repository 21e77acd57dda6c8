#pragma once

#include "online_match/hud/striker_shoot_speed.h"
#include "online_match/hud/transit_screen.h"
#include "online_match/hud/wind_panel.h"
#include "practice/hud/celebratory_anim_practice.h"
#include "practice/hud/handle_igc.h"
#include "practice/hud/level_counters.h"
#include "practice/hud/level_objective.h"
#include "practice/popups/practice_popups.h"

namespace PracticeMode {

// The practice HUD. It counts a level's shots and hits, and leads from its end to the result popup.
class PracticeModeCanvasManager : public engine::Behaviour {
 public:
  void Setup();
  void InitShootAndTargetCounter(int shootBallCount, int targetCount);
  // Takes a life, and lets the player shoot.
  void OnLevelLoaded();
  void ShowWind(bool windStatus) const;

  void ShowSpeedometer() const;
  void HideSpeedometer() const { speedometer->GetObject().SetActive(false); }
  void ShowIGCForResult(SHOT_RESULT shotResult) const { handleIGC.ShotResultLogic(shotResult, true); }
  // Whether a banner is showing or waiting its turn.
  bool BannersShowing() const { return handleIGC.IGCPresent(); }

  bool isLevelPlayingOver() const;
  // Ends the level if it is over.
  void CheckLevelComplete();
  // The two ways out of the offer of more shots.
  void AddExtraShots(int count) const;
  void ShowGameEndPopup() { StartRoutine(ShowEndResultAndPopup(false)); }

  void ShowLevelCompletePopup(int completedLevel) const;
  void ShowLevelFailuePopup(int failedLevel) const;
  void ShowLoseLifePopup();

  const engine::Ref<ShootBallCounter> shootBallCounter = Field("shootBallCounter");
  const engine::Ref<TargetHitCounter> playerTargetCounter = Field("playerTargetCounter");
  // Shown when the level starts, gone at its first shot.
  const engine::Ref<LevelObjective> levelObjective = Field("levelObjective");

 private:
  void OnBackKey();
  void ShowInput(bool shown) const;
  float GetMockBallSpeed() const;
  engine::Routine ShowPopupForMoreShots();
  engine::Routine ShowEndResultAndPopup(bool gameResult);
  engine::Routine FadeAfterBanners();

  engine::Button backButton = Field("backButton");
  engine::Ref<StrikerShootSpeed> speedometer = Field("speedometer");
  engine::Ref<WindPanel> fswindPanel = Field("windPanel");
  engine::Ref<TransitScreen> transitScreen = Field("transitScreen");
  engine::Ref<CelebratoryAnimPractice> confetti = Field("confetti");
  engine::Ref<LevelCompletePopup> levelCompletePopup = Field("levelCompletePopup");
  engine::Ref<LevelFailedPopup> levelFailedPopup = Field("levelFailedPopup");
  engine::Ref<ExtraShotsRewardPopup> extraShotsRewardPopup = Field("extraShotsRewardPopup");
  engine::Ref<LoseLifePopup> loseLifePopup = Field("loseLifePopup");
  HandleIGC handleIGC{Field("inGameCommunication").As<engine::Ref<InGameCommunication>>()};
  bool rewardPopupShownForCurrentLevel = false;
};

}  // namespace PracticeMode
