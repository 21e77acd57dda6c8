#pragma once

#include "engine/animation/animator.h"
#include "engine/assets/localisation.h"
#include "engine/canvas/widgets.h"

// The popup that celebrates a new level and hands over its gems.
class LevelUpAnimation : public engine::Behaviour {
 public:
  // Starts the show. The gems are in the profile already: collecting them only counts them across.
  void LevelUp(int previousLevel, int newLevel, int gems);
  bool IsFinished() const { return fadeOut; }

 private:
  void OnCreate() override;
  void OnUpdate() override;

  void UpdateLevel() { levelNumber.SetText(std::to_string(currentLevel)); }
  void ShowReward(int gems) const { rewardAmnt.SetText(engine::LocaliseNumber(gems) + " <sprite=1>"); }
  void CollectReward();
  engine::Routine CountRewardDown();

  const engine::Ref<engine::Animator> director = Field("director");
  const engine::Ref<engine::Animator> backDropAnimator = Field("backDropAnimator");
  const engine::Button collectReward = Field("collectReward");
  const engine::Text levelNumber = Field("levelNumber");
  const engine::Widget rewardHeading = Field("rewardHeading");
  const engine::Text rewardAmnt = Field("rewardAmnt");

  int currentLevel = 0;
  int reward = 0;
  bool fadeOut = false;
};
