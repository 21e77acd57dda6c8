/*
 * Presents a match's rewards. SetData stores them and puts the displays at their starting values,
 * and cues of the panel's animation then set off the gains, the last cue reporting the end through
 * onAnimationComplete. SetData must come before those cues, since their handlers read `rewards`;
 * the medals are the exception and come from the session.
 */
#include "online_match/result/game_end_animation_manager.h"

#include "core/records/asset_keys/prefabs.h"
#include "core/session/data_manager.h"
#include "engine/assets/localisation.h"
#include "online_match/result/game_end_currency_text_anim.h"
#include "online_match/result/level_up_animation.h"
#include "ui/animations/progress.h"
#include "ui/home/top_bar/top_panel.h"
#include "ui/popups/dependency_manager.h"
#include "ui/sound/sound.h"

REGISTER_BEHAVIOUR(GameEnd::AnimationManager);

namespace UIData = DataManager::UIData;

namespace GameEnd {
namespace {

constexpr float kTransferSeconds = 1;
constexpr float kFillSeconds = 1;
constexpr float kPauseAtNewLevel = 0.5f;
constexpr float kElementSoundDelay = 0.5f;

// A cue of one of these names plays that sound.
constexpr std::array kGameEndAudio{AudioConstants::HISS, AudioConstants::WOOSH, AudioConstants::POP_UP,
                                   AudioConstants::DOUBLE_HISS};

// Takes the element by value, so that the routine's own frame holds it for as long as the wait
// below refers to it.
engine::Routine Appear(engine::Ref<engine::Animator> element, std::string_view sound) {
  element->GetObject().SetActive(true);
  element->Play("Appear");
  Sound::Play(sound, kElementSoundDelay);
  co_await engine::Until([&] { return !element->IsPlaying(); });
}

}  // namespace

void AnimationManager::OnCreate() {
  for (const std::string_view sound : kGameEndAudio) {
    // The name is captured by value: the loop variable is gone by the time the cue fires.
    panelAnimator->On(sound).Add(this, [sound] { Sound::Play(sound); });
  }
  panelAnimator->On("PlayCoinAnimation").Add(this, &AnimationManager::PlayCoinAnimation);
  panelAnimator->On("ShowXPGain").Add(this, &AnimationManager::ShowXPGain);
  panelAnimator->On("ShowMedalsGain").Add(this, &AnimationManager::ShowMedalsGain);
  panelAnimator->On("OnGameEndAnimComplete").Add(this, &AnimationManager::OnGameEndAnimComplete);
}

void AnimationManager::SetData(const Rewards& earned) {
  rewards = earned;
  XPText.SetText(rewards.xp > 0 ? engine::Localise("XP_Gain", {{"xp", engine::LocaliseNumber(rewards.xp)}})
                                : "");
  rewardCoins.SetText("<sprite=0>" + engine::LocaliseNumber(rewards.pot));
  playerCoins.SetText(GameEndCurrencyTextAnim::Winnings(0));
  opponentCoins.SetText(GameEndCurrencyTextAnim::Winnings(0));
  // Bar and shield begin at the state before the match, which is where GainXp picks them up.
  xpFillImage.SetFillAmount(rewards.previousFill);
  playerShieldText.SetText(std::to_string(rewards.previousLevel));
}

engine::Routine AnimationManager::TransferCoins() {
  if (rewards.pot > 0) Sound::Play(AudioConstants::COIN_SHORT);
  const engine::Text& winnings = rewards.won ? playerCoins : opponentCoins;
  // The prize stays written as its coins fly to the winner: a pot counted down to nothing reads as a prize of
  // 0.
  co_await Progress(kTransferSeconds, [&](float t) {
    // The cast drops fractions: a pot of 75 reads 37 at half time and the full 75 when t is 1. The
    // loser's text stays as SetData wrote it.
    winnings.SetText(GameEndCurrencyTextAnim::Winnings(static_cast<int>(rewards.pot * t)));
  });
}

void AnimationManager::ShowXPGain() {
  if (rewards.xp > 0) StartRoutine(GainXp());
}

engine::Routine AnimationManager::GainXp() {
  co_await Appear(xpAnimator, AudioConstants::EXP_SWISH);
  if (TopPanel::instance) TopPanel::instance->UpdateLevel();

  float from = rewards.previousFill;
  // A rise in level takes two fills. From 0.7 to a new 0.2, the bar runs to 1 in half a second,
  // waits as long again, shows the new level, pauses, and then fills from 0 to 0.2 in one second.
  // A gain of several levels still makes one such round, with the shield going straight to the
  // last level.
  if (rewards.IsLevelUp()) {
    co_await FillXpBar(from, 1, kFillSeconds / 2);
    co_await engine::Seconds(kFillSeconds / 2);
    playerShieldText.SetText(std::to_string(rewards.currentLevel));
    shieldAnimator->Play("NewLevel");
    co_await engine::Seconds(kPauseAtNewLevel);
    from = 0;
  }
  co_await FillXpBar(from, rewards.currentXpFill, kFillSeconds);
}

// This is a plain function that passes on Progress's routine, so the lambda must copy `from` and
// `to`: the parameters are gone once it returns.
engine::Routine AnimationManager::FillXpBar(float from, float to, float seconds) {
  return Progress(seconds, [this, from, to](float t) { xpFillImage.SetFillAmount(Lerp(from, to, t)); });
}

void AnimationManager::ShowMedalsGain() {
  if (UIData::medalsEarned <= 0) return;
  // The session's count is set to 0 as it is read, so a repeated cue finds nothing left and the
  // same medals aren't shown twice.
  medalsText.SetText("<sprite=3> X" + engine::LocaliseNumber(std::exchange(UIData::medalsEarned, 0)));
  StartRoutine(Appear(medalsAnimator, AudioConstants::MEDALS_TRANSFER));
}

void AnimationManager::OnGameEndAnimComplete() {
  if (onAnimationComplete) onAnimationComplete();
}

engine::Routine AnimationManager::ShowLevelUp(int gems) {
  const auto popups = UI::DependencyManager::instance;
  const auto popup = popups->OpenPopup<LevelUpAnimation>(Prefabs::levelUpPrefab, false);
  popup->LevelUp(rewards.previousLevel, rewards.currentLevel, gems);
  // The popup may also disappear by other means. Testing it first ends the wait in that case, and
  // the test below keeps a popup that is gone from being closed again.
  co_await engine::Until([&] { return !popup || popup->IsFinished(); });
  if (popup) popups->ClosePopup(popup->GetObject());
}

}  // namespace GameEnd
