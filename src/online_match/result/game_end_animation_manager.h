#pragma once

#include <functional>

#include "engine/animation/animator.h"
#include "engine/canvas/widgets.h"

namespace GameEnd {

// What a match has brought the player. It is a copy, since the lobby replaces the profile while the result is
// still on show.
struct Rewards {
  bool won = false;
  int pot = 0;
  int xp = 0;
  int previousLevel = 0;
  int currentLevel = 0;
  // Of the XP bar, from 0 to 1.
  float previousFill = 0;
  float currentXpFill = 0;

  bool IsLevelUp() const { return currentLevel != previousLevel; }
};

// Presents the rewards one after another, at the cues of the clip "GameEndAnim".
class AnimationManager : public engine::Behaviour {
 public:
  // Shows everything as it was before the match.
  void SetData(const Rewards& earned);
  void SetOnAnimationComplete(std::function<void()> action) { onAnimationComplete = std::move(action); }
  void PlayGameEndAnimation() { panelAnimator->Play("GameEndAnim"); }
  // Opens the level-up popup, over the animation.
  void LevelUp(int gems) { StartRoutine(ShowLevelUp(gems)); }

 private:
  void OnCreate() override;

  void PlayCoinAnimation() { StartRoutine(TransferCoins()); }
  void ShowXPGain();
  void ShowMedalsGain();
  void OnGameEndAnimComplete();

  engine::Routine TransferCoins();
  engine::Routine GainXp();
  engine::Routine FillXpBar(float from, float to, float seconds);
  engine::Routine ShowLevelUp(int gems);

  const engine::Ref<engine::Animator> panelAnimator = Field("panelAnimator");
  const engine::Ref<engine::Animator> xpAnimator = Field("xpAnimator");
  const engine::Ref<engine::Animator> medalsAnimator = Field("medalsAnimator");
  const engine::Ref<engine::Animator> shieldAnimator = Field("shieldAnimator");
  const engine::Image xpFillImage = Field("xpFillImage");
  const engine::Text XPText = Field("xpText");
  const engine::Text medalsText = Field("medalsText");
  const engine::Text rewardCoins = Field("rewardCoins");
  const engine::Text playerCoins = Field("playerCoins");
  const engine::Text opponentCoins = Field("opponentCoins");
  const engine::Text playerShieldText = Field("playerShieldText");

  Rewards rewards;
  std::function<void()> onAnimationComplete;
};

}  // namespace GameEnd
