/*
 * Takes a practice level from shot to shot. Start-up prepares the HUD, the goal and the level,
 * then SetInputState resets the scene and opens a turn for the goal post and the tutorial.
 * ShotTaken counts the kick, and UpdateScore stores where the ball ended and has JudgeShot turn
 * that into a result for the HUD. What a hit leaves to be done waits in a flag for the next Reset.
 * OnLevelSuccess and OnLevelFailed close a level with a popup, with AfterInterstitial putting an
 * ad in between.
 */
#include "practice/session/practice_mode_manager.h"

#include "ads_analytics/ads/ad_manager.h"
#include "ads_analytics/analytics/screen_events.h"
#include "core/cache/catalogue_cache.h"
#include "core/cache/user_local_data_util.h"
#include "core/scenes/game_scene_manager.h"
#include "core/session/data_manager.h"
#include "match/ball/ball.h"
#include "match/striker/striker.h"
#include "match/swipe_trail/draw_manager.h"
#include "online_match/camera/camera_movement.h"
#include "practice/levels/level_events.h"
#include "practice/lives/lives_manager.h"
#include "ui/sound/audio_manager.h"
#include "ui/sound/sound.h"

REGISTER_BEHAVIOUR(PracticeMode::PracticeModeManager);

namespace PracticeMode {
namespace {

namespace UIData = DataManager::UIData;
using namespace FirebaseUtilsUI::ScreenEvents;

// From this level on, the ball's distance is drawn anew for every shot.
constexpr int LevelForDistanceChange = 1;
// Targets are small, so all but the most accurate players are lent some levels to hit them.
constexpr int kAccuracyBonus = 3;
constexpr int kHighestAccuracyWithBonus = 10;
constexpr float kPauseBeforePopup = 0.3f;

// Without a login the session holds no profile, but there may be one from an earlier run.
void SetUpForNoInternet() {
  // A user name stands for a loaded profile, which the local copy must not overwrite.
  if (!UIData::playerDetails.userName.empty()) return;
  UserLocalDataUtil::LoadReadUserDetails();
  CustomLocalDataUtil::LoadCustomisationTable(UIData::customisationDataVersion);
}

}  // namespace

// Before the striker and the ball dress themselves from the profile.
void PracticeModeManager::OnCreate() {
  Scene().session = this;
  DataManager::GamePlayData::IsMyTurn = true;
  SetUpForNoInternet();
}

void PracticeModeManager::OnStart() {
  if (const auto& audio = AudioManager::Instance()) {
    audio->ExistStaticFade(AudioConstants::BACKGROUND_MUSIC, 5, 0);
    audio->PlayStaticFade(AudioConstants::PRACTICE_AMBIANCE, 3);
  }
  canvasManager->Setup();
  SetNextRound();
  // The level has to be loaded before the first turn, as Reset already works with its stopper and
  // target managers.
  levelManager->LoadCurrentLevel();
  canvasManager->OnLevelLoaded();
  SetInputState();
}

// The state runs one way. The call in OnStart turns Start into Round1, in which shots are judged;
// a further call gives End, where UpdateScore still stores the ball's position but judges nothing.
void PracticeModeManager::SetNextRound() {
  state = state == PracticeModeState::Start ? PracticeModeState::Round1 : PracticeModeState::End;
  goalPost->SetGoalPostType(state);
}

// Reset goes first because it settles the ball's spot, on which the tutorial then places its ring.
// The goal post gets the number of shots taken so far, so 0 on the first turn.
void PracticeModeManager::SetInputState() {
  Reset();
  goalPost->NewTurn(currentShot);
  tutorial->StrikerPlayInitiated(ballStartingPosition);
}

void PracticeModeManager::Reset() {
  Scene().drawLineManager->ClearDrawing();
  canvasManager->HideSpeedometer();
  // The spot is chosen first: the ball and the striker both take their places from it.
  Scene().ball->GetBall()->SetBallPosition();
  Scene().ball->GetBall()->ResetBall();
  Scene().striker->ResetValues();
  Scene().striker->SetInputState();
  After(0, [] { Scene().cam->SetState(CameraMovement::CameraState::STRIKER); });

  // JudgeShot asks for this flag before anything else, so one left over from the last shot would
  // make the next a STOPPER too.
  levelManager->stopperManager->HasStopperCollidedForResult = false;
  // Read and cleared in one step: a hit brings new targets once, and after other results the old
  // ones stay.
  if (std::exchange(shouldResetBullsEye, false))
    levelManager->bullsEyeMovementManager->SpawnAndManageBullsEye();
  canvasManager->CheckLevelComplete();
  ResetAction.SafeInvoke();
}

void PracticeModeManager::UpdateInitialBallPostion() {
  ballStartingPosition = Constants::BALL_POSITION;
  if (LevelManager::GetCurrentLevelNumber() < LevelForDistanceChange) return;
  // A drawn distance of 20 puts the ball at GoalZPlane - 20.95. Its x and y stay those of
  // BALL_POSITION.
  const float ballKeeperDistance = engine::Rng().Pick(Constants::KEEPER_BALL_DISTANCE_ARRAY);
  ballStartingPosition.z = static_cast<float>(Constants::GoalZPlane + 0.05 - ballKeeperDistance - 1);
}

void PracticeModeManager::UpdateStrikerAttributes() {
  // Who has never signed in has no levels, and plays like a new player.
  int level = std::max(UIData::playerDetails.userPlayingAttributes.accuracy.playerLevel, 1);
  // With targets up, level 4 shoots as 7 and level 10 as 13, while level 11 stays 11. Without
  // targets there is no bonus. The level is a local copy, so the profile keeps its own.
  if (level <= kHighestAccuracyWithBonus && levelManager->GetBullsEyeCount() > 0) level += kAccuracyBonus;
  Scene().tuning.striker.accuracyAttribute = PlayerAttribute::Accuracy(level);
}

void PracticeModeManager::ShotTaken() {
  ++currentShot;
  canvasManager->ShowSpeedometer();
  canvasManager->shootBallCounter->ConsumeBall();
  canvasManager->levelObjective->Hide();
  OnStrikerShootAction.SafeInvoke();
}

void PracticeModeManager::UpdateScore(Vec3 finalPosition) {
  // Stored ahead of the check for End, so that BallFinalPosition() is current in that state too.
  // JudgeShot also reads it from here.
  ballFinalPosition = finalPosition;
  if (state == PracticeModeState::End) return;

  const SHOT_RESULT result = JudgeShot();
  canvasManager->ShowIGCForResult(result);
  shouldResetBullsEye = result == SHOT_RESULT::HIT;
  if (result == SHOT_RESULT::HIT || result == SHOT_RESULT::GOAL)
    canvasManager->playerTargetCounter->OnTargetHit();
  if (result != SHOT_RESULT::STOPPER) Sound::Play(AudioConstants::SCORE_POINTS);
}

// The order of the checks decides. A touched stopper outweighs a target, and a target outweighs
// the region. A ball inside the goal that hits no target is a MISS while targets are up and a GOAL
// when there are none; one that is neither INSIDE nor COLLIDE_IN is MISSED.
SHOT_RESULT PracticeModeManager::JudgeShot() const {
  if (levelManager->stopperManager->HasStopperCollidedForResult) return SHOT_RESULT::STOPPER;
  const StarBullsEyeManager& targets = *levelManager->bullsEyeMovementManager;
  if (targets.CheckBullsEyeHit(ballFinalPosition)) return SHOT_RESULT::HIT;

  const BallRegion region = Scene().goal.GetRegionInGoal(ballFinalPosition.x, ballFinalPosition.y);
  if (region != BallRegion::INSIDE && region != BallRegion::COLLIDE_IN) return SHOT_RESULT::MISSED;
  return targets.HasBullsEyes() ? SHOT_RESULT::MISS : SHOT_RESULT::GOAL;
}

engine::Routine PracticeModeManager::OnLevelSuccess() {
  // Kept from before OnLevelComplete, so that the popup names the level just played, whatever the
  // level manager moves on to.
  const int level = LevelManager::GetCurrentLevelNumber();
  FSFirebaseLogEvent::LogGameCompleteEvent(level);
  levelManager->OnLevelComplete();
  LivesManager::Instance()->AddLives(1);
  co_await engine::Seconds(kPauseBeforePopup);
  AfterInterstitial([this, level] { canvasManager->ShowLevelCompletePopup(level); });
}

engine::Routine PracticeModeManager::OnLevelFailed() {
  const int level = LevelManager::GetCurrentLevelNumber();
  FSFirebaseLogEvent::LogGameFailedEvent(level);
  co_await engine::Seconds(kPauseBeforePopup);

  const auto showPopup = [this, level] { canvasManager->ShowLevelFailuePopup(level); };
  const auto& ads = AdManager::Instance();
  // This loss is counted before the streak is asked about, so it can itself be the one that brings
  // the ad.
  if (ads) ads->UpdateLoseStreakForAds();
  if (ads && ads->CanShowAdBasedOnLoseStreak()) {
    AfterInterstitial(showPopup);
  } else {
    showPopup();
  }
}

// Without an ad manager the action runs at once. Otherwise it waits for the ad and is bound to
// this object's life, since the scene may be gone by then.
void PracticeModeManager::AfterInterstitial(std::function<void()> action) {
  const auto& ads = AdManager::Instance();
  if (!ads) return action();
  ads->GetInterstitial().ShowInterstitialAd(base::WhileAlive(this, std::move(action)),
                                            InterstitialAdTransition::GAME_AND_PRACTICE_END_TRANSITIONS);
}

// Whether the level is over is checked after the ad, not before it, because that can change in the
// meantime.
void PracticeModeManager::BackButtonFunction() {
  AfterInterstitial([this] { GoBackInBetweenLevel(); });
}

// A level that is over is already on its way to a popup.
void PracticeModeManager::GoBackInBetweenLevel() const {
  if (!canvasManager->isLevelPlayingOver()) GoBack();
}

// The sounds are dealt with first, even if there is no scene manager to leave through. A previous
// scene other than these three leaves the player here.
void PracticeModeManager::GoBack() const {
  Sound::Play(AudioConstants::BACK);
  Sound::StopStatic(AudioConstants::PRACTICE_AMBIANCE);
  const auto& scenes = GameSceneManager::Instance();
  if (!scenes) return;
  switch (scenes->PreviousScene) {
    case GameSceneManager::Scenes::LOADING: return scenes->LoadLoadingScene();
    case GameSceneManager::Scenes::GAME_START: return scenes->LoadZureVodor();
    case GameSceneManager::Scenes::BOOTSTRAP: return scenes->LoadBootStrapScene();
    default: return;
  }
}

// Both buttons report under the same popup name and are told apart by their position.
void PracticeModeManager::PopupTryAgainButton() {
  PopupEvent(PopupName::PRACTICE_AGAIN, ButtonClick::LEFT_MOST);
}

void PracticeModeManager::PopupSkipButton() {
  PopupEvent(PopupName::PRACTICE_AGAIN, ButtonClick::RIGHT_MOST);
}

}  // namespace PracticeMode
