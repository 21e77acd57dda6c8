#pragma once

#include "engine/assets/templates.h"
#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"

// "Level 7", in the player's language.
std::string LevelCaption(int level);

// The level's number, and one dot for each hit that it asks for.
class TargetHitCounter : public engine::Behaviour {
 public:
  void InitializeDots(int targetCount, int currentLevel);
  // Fills the next dot, if there is one.
  void OnTargetHit();

  bool IsTargetAchieved() const { return currentHits == GetTotalTargets(); }
  int GetTotalTargets() const { return std::ssize(dotImages); }
  int GetCurrentHits() const { return currentHits; }

 private:
  engine::Template dotPrefab = Field("dotPrefab");
  engine::Object dotsContainer = Field("dotsContainer");
  engine::Text levelText = Field("levelText");
  std::vector<engine::Widget> dotImages;
  int currentHits = 0;
};

// One ball for each shot of the level. Those that have been kicked stay, greyed.
class ShootBallCounter : public engine::Behaviour {
 public:
  void SetUpNewLevel(int count);
  void AddExtraBalls(int extraCount);
  void ConsumeBall();

  int BallsLeft() const { return std::ssize(ballIcons) - consumedBalls; }
  bool IsAllShotsConsumed() const { return BallsLeft() == 0; }

 private:
  engine::Template ballIconPrefab = Field("ballIconPrefab");
  engine::Object ballCounterPanel = Field("ballCounterPanel");
  Color consumedColor = Field("consumedColor").Or(Color{0.5f, 0.5f, 0.5f});
  std::vector<engine::Image> ballIcons;
  int consumedBalls = 0;
};
