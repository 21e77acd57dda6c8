/*
 * Plays the level-up popup and counts its gems away when the player collects them. LevelUp resets
 * the state and starts the clip; CollectReward stops it and starts the countdown, which sets
 * fadeOut at its end.
 */
#include "online_match/result/level_up_animation.h"

#include "core/scenes/game_scene_manager.h"
#include "engine/input.h"
#include "ui/animations/progress.h"
#include "ui/home/top_bar/top_panel.h"
#include "ui/sound/sound.h"

REGISTER_BEHAVIOUR(LevelUpAnimation);

constexpr float kCountSeconds = 0.5f;

void LevelUpAnimation::OnCreate() {
  collectReward.OnClick().Add(this, &LevelUpAnimation::CollectReward);
  director->On("UpdateLevel").Add(this, &LevelUpAnimation::UpdateLevel);
}

void LevelUpAnimation::OnUpdate() {
  const bool isDeveloperScene = !GameSceneManager::Instance();
  // Lets the popup be tried with the space bar where no scene manager exists.
  if (isDeveloperScene && engine::KeyPressed(engine::Key::Space)) LevelUp(99, 100, 100);
}

void LevelUpAnimation::LevelUp(int previousLevel, int newLevel, int gems) {
  // A countdown left from an earlier popup would otherwise overwrite the new reward.
  StopAllRoutines();
  currentLevel = newLevel;
  reward = gems;
  fadeOut = false;

  levelNumber.SetText(std::to_string(previousLevel));
  ShowReward(reward);
  rewardHeading.SetActive(true);
  rewardAmnt.SetActive(true);
  backDropAnimator->Play("FadeIn");
  director->Play("LevelUp");
  Sound::Play(AudioConstants::LEVEL_UP);
}

void LevelUpAnimation::CollectReward() {
  director->Stop();
  collectReward.SetActive(false);
  backDropAnimator->SetTrigger("FadeOut");
  if (TopPanel::instance) TopPanel::instance->UpdateCurrency(TopPanel::kGems);
  StartRoutine(CountRewardDown());
}

engine::Routine LevelUpAnimation::CountRewardDown() {
  Sound::Play(AudioConstants::GEM_SHORT);
  // The counted part is cut to whole gems: of 5 gems, t = 0.5 takes off 2 and shows 3, and t = 1
  // shows 0.
  co_await Progress(kCountSeconds, [this](float t) { ShowReward(reward - static_cast<int>(t * reward)); });
  rewardHeading.SetActive(false);
  rewardAmnt.SetActive(false);
  fadeOut = true;
}
