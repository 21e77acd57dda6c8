/*
 * Ties the match's events to the striker's and the keeper's tutorials. A change of turn clears the
 * screen and starts the striker's side, while the opponent's shot data starts the keeper's;
 * swipes, timeouts, pauses, results and the end of the game take help away. The hesitation hint is
 * the one routine started here, and StopAllRoutines is how it is cancelled. The keeper lesson's
 * progress outlives the match in the CurrentKeeperTutorial preference.
 */
#include "core/records/player_prefs_constant.h"
#include "core/session/data_manager.h"
#include "engine/preferences.h"
#include "match/ball/ball.h"
#include "match/game_manager.h"
#include "online_match/hud/canvas_manager.h"
#include "online_match/tutorial/keeper_swipe_tutorial.h"
#include "practice/tutorial/hand_gesture.h"
#include "practice/tutorial/striker_tutorial.h"

namespace Tutorial {

using DataManager::GamePlayData::IsMyTurn;
using PlayerPrefsConstant::CurrentKeeperTutorial;

// Coaches a player through his first online matches: the three swipes as the striker, and the dive until he
// has saved a shot. A striker who knows them all gets a hint only when he hesitates.
class TutorialManager final : public SceneObjectController {
  static constexpr int kKeeperTutorialTillMatch = 4;
  static constexpr int kHintRuns = 100;
  static constexpr float kHintDelay = 5;

  void OnStart() override {
    // Has to come before the subscriptions: the handlers use handGesture and strikerTutorial
    // without checking that they hold a value.
    InitTutorial();
    GameManager& match = *GameManager::Instance();
    match.SwitchTurnAction.Add(this, &TutorialManager::SwitchTurnInitiated);
    match.OnStrikerResponseAction.Add(this, &TutorialManager::StrikerDataReceived);
    match.OnStrikerShootAction.Add(this, &TutorialManager::StrikerInputReceived);
    match.OnKeeperSaveAction.Add(this, &TutorialManager::KeeperSwipeInputReceived);
    match.OnTimeOutAction.Add(this, &TutorialManager::HideAll);
    match.OnAppPauseAction.Add(this, &TutorialManager::HideAll);
    match.OnKeeperMistimed.Add(this, &TutorialManager::HideAll);
    match.OnShotResult.Add(this, &TutorialManager::HideAll);
    match.OnGameOver.Add(this, &TutorialManager::HideAll);
  }

  void InitTutorial() {
    const TutorialInfo info(Scene().ball->GetNode(), highlight, hud->GetTutorialTransform());
    handGesture.emplace(info.Hand->GetObject().As<engine::Widget>());
    strikerTutorial.emplace(info);
    // Both limits apply: with 4 matches played and no save counted the lesson is built; with 5
    // matches, or after one save, it is not.
    if (DataManager::UIData::playerDetails.totalMatchPlayed <= kKeeperTutorialTillMatch &&
        engine::prefs::GetInt(CurrentKeeperTutorial) < 1) {
      base::log::Debug("Keeper Tutorial: enabled");
      keeperTutorial.emplace(info);
    }
  }

  void SwitchTurnInitiated() {
    // Comes before ShowTutorial, because HideAll also resets the striker's tutorial and would undo
    // what had just been shown.
    HideAll();
    strikerTutorial->ShowTutorial(IsMyTurn);
    if (strikerTutorial->IsCompleted() && IsMyTurn) {
      StartRoutine(handGesture->ShootHandGesture(kHintRuns, true, kHintDelay));
    }
  }

  void StrikerInputReceived() {
    strikerTutorial->StrikerInputReceived(Records().strikerInputValues);
    // Takes away the hand and its hint alone; HideAll would also reset the tutorial that has just
    // been given this swipe.
    HideShootHandGesture();
  }

  void StrikerDataReceived() {
    // PlayAnimations works out the swipe from the recorded shot, so it starts on the striker's
    // response and not at the change of turn.
    if (keeperTutorial && !IsMyTurn) keeperTutorial->PlayAnimations();
  }

  // A save ends the lesson from the next match on; in this one the hand keeps helping.
  void KeeperSwipeInputReceived() {
    if (!keeperTutorial) return;
    // The help goes whatever the outcome, but only SAVE raises the count. The first takes it from
    // 0 to 1, which fails the `< 1` test in InitTutorial.
    keeperTutorial->ResetAnimations();
    if (Records().keeperInputValues.save == SaveType::SAVE) {
      base::log::Debug("Keeper Tutorial: Switching To Next State");
      engine::prefs::SetInt(CurrentKeeperTutorial, engine::prefs::GetInt(CurrentKeeperTutorial) + 1);
    }
  }

  void HideShootHandGesture() {
    // Stops the routine before hiding the hand, or a hint still waiting out its delay could bring
    // the hand back.
    StopAllRoutines();
    handGesture->ShowHand(false);
  }

  void HideAll() {
    HideShootHandGesture();
    strikerTutorial->ResetTutorial();
    if (keeperTutorial) keeperTutorial->ResetAnimations();
  }

  engine::Ref<GamePlay::CanvasManager> hud = Field("hud");
  engine::Node highlight = Field("highlight");

  std::optional<HandGesture> handGesture;
  std::optional<StrikerTutorial> strikerTutorial;
  std::optional<KeeperTutorial::KeeperSwipeTutorial> keeperTutorial;  // Absent for one who needs it no more.
};

}  // namespace Tutorial

REGISTER_BEHAVIOUR(Tutorial::TutorialManager);
