#pragma once

#include "practice/popups/shine_effect.h"

// A popup of the practice HUD. These are always in the scene, and are shown by activating them.
class PracticePopup : public engine::Behaviour {
 public:
  bool IsShown() const { return GetObject().IsActive(); }
  void HidePopup();
  // For the close button and the back key.
  virtual void OnPopUpClosed() = 0;

 protected:
  void OnCreate() override;
  void Open();

 private:
  engine::Widget popupPanel = GetObject().Property("popupPanel");
  engine::Button closeButton = GetObject().Property("closeButton");
  engine::Ref<ShineEffect> shineEffect = Field("shineEffect");
};

// Ends a level: its button plays the level that the stored progress points at, and closing it leaves
// practice.
class LevelResultPopup : public PracticePopup {
 public:
  void OnPopUpClosed() override;

 protected:
  void OnCreate() override;
  void Show(int level, int levelToPlay);
  virtual void OnPlayButtonClicked();

 private:
  engine::Text levelText = Field("levelText");
  engine::Button playButton = Field("playButton");
  engine::Text playButtonText = Field("playButtonText");
};

// Leads on to the next level.
class LevelCompletePopup : public LevelResultPopup {
 public:
  void ShowPopup(int currentLevel) { Show(currentLevel, currentLevel + 1); }
};

// Offers the same level again.
class LevelFailedPopup : public LevelResultPopup {
 public:
  void ShowPopup(int currentLevel) { Show(currentLevel, currentLevel); }
  void OnPopUpClosed() override;

 private:
  void OnPlayButtonClicked() override;
};

// Warns that leaving a level forfeits the life that it took.
class LoseLifePopup : public PracticePopup {
 public:
  void ShowPopup();
  void OnPopUpClosed() override { HidePopup(); }

 private:
  void OnCreate() override;
  void UpdateTimeLeft(int timeLeft);
  void GiveUp();

  engine::Button KeepPlayingButton = Field("keepPlayingButton");
  engine::Button GiveUpButton = Field("giveUpButton");
  engine::Text currentLivesText = Field("currentLivesText");
  engine::Text currentTimeLeftText = Field("currentTimeLeftText");
  // Counts the lives as the HUD does, without the one in play.
  engine::Text warningText = Field("warningText");
};

// For a few seconds, offers more shots for a rewarded ad. Unless they are earned, the level is lost.
class ExtraShotsRewardPopup : public PracticePopup {
 public:
  static constexpr int kExtraShots = 3;

  void ShowPopup();
  void OnPopUpClosed() override { HideAndExecute(); }

 private:
  void OnCreate() override;
  engine::Routine FillProgressBarAndClose(float duration);
  void RestartCountdown();
  void OnWatchAdButtonClicked();
  void GrantShots();
  void HideAndExecute();

  engine::Text rewardCountText = Field("rewardCountText");
  engine::Text rewardAssignText = Field("rewardAssignText");
  engine::Image progressBar = Field("progressBar");
  engine::Button watchButton = Field("watchButton");
};
