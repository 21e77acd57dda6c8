/*
 * Turns the server's messages into events for the scene, and sends the local player's swipes the
 * other way through the online session. A shot's result needs two things, in either order: the end
 * of the flight, which starts the ShotResults routine, and the server's verdict, which sets
 * shotResultDeclared. SwitchTurn clears both for the next turn. At the end of the match the final
 * view is held for a while before the scene is left, with an advertisement in between when one is
 * due.
 */
#include "match/game_manager.h"

#include "ads_analytics/ads/ad_manager.h"
#include "ads_analytics/analytics/match_events.h"
#include "core/records/asset_keys/prefabs.h"
#include "core/records/player_prefs_constant.h"
#include "core/scenes/game_scene_manager.h"
#include "core/session/data_manager.h"
#include "core/session/game_mode_data.h"
#include "engine/assets/templates.h"
#include "engine/preferences.h"
#include "online_match/camera/camera_movement.h"
#include "progression/challenges/challenge_notificaiton.h"
#include "ui/sound/audio_constants.h"
#include "ui/sound/audio_manager.h"

namespace {

using DataManager::GamePlayData::IsMyTurn;

// A new player is coached through this many matches.
constexpr int kTutorialMatches = 5;
constexpr float kGameEndDelay = 3;

engine::Ref<GameManager> instance;

// OUT becomes MISSED, while MISS keeps its name. A verdict without a case of its own, such as
// TOO_EARLY or TOO_LATE, counts as a goal.
SHOT_RESULT ResultOf(SaveType verdict) {
  switch (verdict) {
    case SaveType::SAVE: return SHOT_RESULT::SAVED;
    case SaveType::MISS: return SHOT_RESULT::MISS;
    case SaveType::HIT: return SHOT_RESULT::HIT;
    case SaveType::STOPPER: return SHOT_RESULT::STOPPER;
    case SaveType::OUT: return SHOT_RESULT::MISSED;
    default: return SHOT_RESULT::GOAL;
  }
}

// MISS, HIT, STOPPER and TIMEOUT all share 2, so the logged status alone cannot tell them apart.
int AnalyticsStatus(SHOT_RESULT result) {
  switch (result) {
    case SHOT_RESULT::MISSED: return -1;
    case SHOT_RESULT::GOAL: return 0;
    case SHOT_RESULT::SAVED: return 1;
    default: return 2;
  }
}

void LogShot(SHOT_RESULT result, const TurnRecords& records) {
  const StrikerOutputValues& shot = records.strikerOutputValues;
  // When the local player shoots, the timing is the one in the keeper's output values; when he is
  // in goal, it is the one stored with his own input.
  const SaveType timing = IsMyTurn ? records.keeperOutputValues.save : records.keeperInputValues.save;
  FirebaseUtils::KickedEvent(AnalyticsStatus(result), shot.ballFinalPosition);
  FirebaseUtils::DefendedEvent(AnalyticsStatus(result), shot.ballFinalPosition, shot.velocity,
                               static_cast<int>(timing));
}

}  // namespace

GameManager::GameManager() {
  // The first controller keeps the place; OnCreate removes a later one.
  if (!instance) instance = this;
}

engine::Ref<GameManager> GameManager::Instance() { return instance; }

void GameManager::OnCreate() {
  // A stored 0 becomes 4, which is 5 - 1, so this branch is not taken again unless the value
  // returns to 0.
  if (engine::prefs::GetInt(PlayerPrefsConstant::TutorialInGame) == 0) {
    engine::prefs::SetInt(PlayerPrefsConstant::TutorialInGame, kTutorialMatches - 1);
  }
  if (instance.Get() != this) return Remove();
  DataManager::UIData::challengeNotifQueue.clear();
}

void GameManager::OnStart() {
  OnZureVodorAction.SafeInvoke();
  if (const auto audio = AudioManager::Instance()) {
    audio->ExistStaticFade(AudioConstants::BACKGROUND_MUSIC, 5, 0);
    audio->PlayStaticFade(AudioConstants::STADIUM_AMBIANCE, 3);
  }
  FirebaseUtils::GamePlayStartedEvent();
}

void GameManager::OnPause(bool paused) {
  if (paused) OnAppPauseAction.SafeInvoke();
}

// However the match ends, its notices end with it: one left at the head would hold back every later toast.
void GameManager::OnDestroy() {
  // A duplicate that is being removed must leave the queue to the controller in charge.
  if (instance.Get() == this) DataManager::UIData::challengeNotifQueue.clear();
}

void GameManager::ShowNotification() {
  const auto& queue = DataManager::UIData::challengeNotifQueue;
  if (queue.empty() || !notificationParent.IsSet()) return;
  const auto parent = notificationParent.As<engine::Object>();
  engine::Instantiate<ChallengeNotificaiton>(Prefabs::ChallengesNotificationGame, parent)
      ->ShowNotification(queue.front());
}

void GameManager::SwitchTurn() {
  // A turn that was cut short by a pause or a timeout must not lend its verdict to this one.
  shotResults.Stop();
  shotResultDeclared = false;
  // Cleared before SwitchTurnAction is raised, so that its listeners cannot read the last turn's
  // verdict.
  Records().keeperInputValues = {};
  Records().keeperOutputValues = {};

  SwitchTurnAction.SafeInvoke();
  Scene().cam->ResetFollow();
  if (!IsMyTurn) Scene().cam->SetState(CameraMovement::CameraState::KEEPER);

  if (GameModeData::currentGameMode == GameModes::BULLS_EYE) {
    FirebaseUtils::GameModeEvents::TargetDataEvent(IsMyTurn);
  }
  FirebaseUtils::GameModeEvents::SpecialShotLoadEvent();
}

void GameManager::KeeperResponse() {
  // Set in both roles, because ShotResults waits for it on the keeper's device too; only the event
  // is reserved for the striker.
  shotResultDeclared = true;
  if (IsMyTurn) {
    OnKeeperResponseAction.SafeInvoke();
  } else {
    base::log::Debug("Keeper response received when not my turn, Returning");
  }
}

void GameManager::TimeOut() {
  // Set before the routine starts, which then finds its condition met and does not wait for a
  // verdict that may never come.
  shotResultDeclared = true;
  ShowShotResults(false);
  OnTimeOutAction.SafeInvoke();
}

void GameManager::SendInputStrikerData(const StrikerInputValues& swipe) {
  Scene().Online()->SendShoot(swipe);
  OnStrikerShootAction.SafeInvoke();
}

void GameManager::SendInputKeeperData(const KeeperInputValues& swipe) {
  Scene().Online()->SendSave(swipe);
  if (!IsMyTurn) OnKeeperSaveAction.SafeInvoke();
}

void GameManager::SetCameraIdle() { Scene().cam->SetState(CameraMovement::CameraState::IDLE); }

void GameManager::ShowShotResults(bool hasPlayed) {
  // Only the latest routine's handle is kept. An older one left waiting could no longer be stopped
  // by SwitchTurn and might use up a later verdict.
  shotResults.Stop();
  shotResults = StartRoutine(ShotResults(hasPlayed));
}

engine::Routine GameManager::ShotResults(bool hasPlayed) {
  co_await engine::Until([this] { return shotResultDeclared; });
  // Used up at once, so that one verdict cannot release two results.
  shotResultDeclared = false;

  const SHOT_RESULT result = hasPlayed ? ResultOf(Records().keeperOutputValues.save) : SHOT_RESULT::TIMEOUT;
  // A dive too early or too late is told as such only for a ball that went in: one that the wall stopped, or
  // that went wide, is shown for what it was, and counted so.
  const SaveType ownVerdict = Records().keeperInputValues.save;
  if (!IsMyTurn && result == SHOT_RESULT::GOAL &&
      (ownVerdict == SaveType::TOO_EARLY || ownVerdict == SaveType::TOO_LATE)) {
    // This path ends without OnShotResult and without the delayed OnSetKeeperIdle, so listeners
    // cannot count on those two for every shot.
    OnKeeperMistimed.SafeInvoke(ownVerdict);
    LogShot(SHOT_RESULT::GOAL, Records());
    co_return;
  }

  LogShot(result, Records());
  OnShotResult.SafeInvoke(result);
  co_await engine::Seconds(Constants::SwitchTurnDelay);
  OnSetKeeperIdle.SafeInvoke();
}

void GameManager::CallGameOver() {
  const bool won = Scene().Online()->GameResult == 1;
  // The last banner is seen over the goal and both players, not over wherever the last view had turned.
  Scene().cam->ShowFinalView(Scene().BallSpot());
  OnGameOver.SafeInvoke(won);
  if (const auto audio = AudioManager::Instance()) audio->DestroyAudioImmediately();
  FirebaseUtils::GameModeEvents::TwoInRowEvent();
  StartRoutine(GameEndSceneChangeDelay(won));
}

engine::Routine GameManager::GameEndSceneChangeDelay(bool won) {
  co_await engine::Seconds(kGameEndDelay);
  OnLeavingMatch.SafeInvoke();

  auto leave = base::WhileAlive(this, [] { GameSceneManager::Instance()->GameEnd(); });
  const auto ads = AdManager::Instance();
  // The loss is recorded before the streak is consulted, so this match counts towards it. A win
  // brings an advertisement whatever the streak, a loss only if the streak allows it, and without
  // an ad manager the scene is left directly.
  if (ads && !won) ads->UpdateLoseStreakForAds();
  if (ads && (won || ads->CanShowAdBasedOnLoseStreak())) {
    ads->GetInterstitial().ShowInterstitialAd(leave,
                                              InterstitialAdTransition::GAME_AND_PRACTICE_END_TRANSITIONS);
  } else {
    leave();
  }
}

REGISTER_BEHAVIOUR(GameManager);
