/*
 * Switches one panel between the season's rewards and the challenges. Both buttons go through
 * Tapped, which drops a tap on the side already shown and leaves the rest to SetToggleActive, a
 * plain flip of currentToggleState. Because the screen is redrawn by that flip, OnStart first
 * stores the opposite of the side it wants to open on.
 */
#include "progression/challenges/reward_challenge_toggle.h"

#include "ads_analytics/analytics/screen_events.h"
#include "core/session/data_manager.h"
#include "progression/challenges/challenges_manager.h"
#include "progression/seasons/seasons_manager.h"
#include "ui/sound/sound.h"

REGISTER_BEHAVIOUR(RewardChallengeToggle);

void RewardChallengeToggle::OnCreate() {
  rewardsToggle.OnClick().Add(this, [this] { Tapped(ActiveToggle::Reward); });
  challengesToggle.OnClick().Add(this, [this] { Tapped(ActiveToggle::Challenges); });
}

void RewardChallengeToggle::OnStart() {
  // Flipped at once: a challenge to claim opens the challenges, anything else the rewards.
  currentToggleState = DataManager::UIData::ChallengesButtonState == ChallengeButtonState::ClaimChallenge
                           ? ActiveToggle::Reward
                           : ActiveToggle::Challenges;
  SetToggleActive();
}

void RewardChallengeToggle::Tapped(ActiveToggle side) {
  if (side == currentToggleState) return;
  Sound::Play(AudioConstants::NAVIGATION);
  SetToggleActive();
}

// Flips rather than takes a side, so a caller that wants a given side must check State() first, as
// Tapped does.
void RewardChallengeToggle::SetToggleActive() {
  const bool toRewards = currentToggleState == ActiveToggle::Challenges;
  currentToggleState = toRewards ? ActiveToggle::Reward : ActiveToggle::Challenges;
  panel.Set("rewardsShown", toRewards);
  rewardsToggle.Set("checked", toRewards);
  challengesToggle.Set("checked", !toRewards);
  // Either manager may be absent; the panel, the buttons and the screen event follow the flip all
  // the same.
  const auto seasons = SeasonsManager::Instance;
  if (toRewards) {
    if (seasons) seasons->SetSeasonRewards();
    FirebaseUtilsUI::ScreenEvents::ScreenView("session_pass");
  } else {
    if (seasons) seasons->HideTeaser();
    if (const auto challenges = ChallengesManager::Instance) challenges->InstantiateChallenges();
    FirebaseUtilsUI::ScreenEvents::ScreenView("challenge_page");
  }
}
