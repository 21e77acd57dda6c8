#pragma once

#include "match/dependency_manager.h"
#include "match/shot_result.h"

// The controller of an online match. The match client tells it what the server said; it passes that on to
// the pitch and the HUD through its events, declares each shot's result and ends the match.
class GameManager : public SceneObjectController {
 public:
  GameManager();

  // Absent outside an online match. Within one, present before any behaviour of the scene is created.
  static engine::Ref<GameManager> Instance();

  // From the match client, each after it has stored what came with the message.
  void SwitchTurn();
  void StrikerResponse() { OnStrikerResponseAction.SafeInvoke(); }
  void KeeperResponse();
  void TimeOut();
  void CallGameOver();
  void SetPlayerConnected(bool connected) { OnPlayerConnected.SafeInvoke(connected); }
  void SetOpponentConnected(bool connected) { OnOpponentConnected.SafeInvoke(connected); }

  // To the match client.
  void SendInputStrikerData(const StrikerInputValues& swipe);
  void SendInputKeeperData(const KeeperInputValues& swipe);
  void SendChat(int id) { Scene().Online()->SendChat(id); }

  // The ball's flight is over, or the striker never played: declares the result once the server has.
  void ShowShotResults(bool hasPlayed);
  void SetCameraIdle();
  // Shows the head of the challenge notices as a toast over the HUD.
  void ShowNotification();

  // The match and its turns.
  engine::Event<> OnZureVodorAction;  // The scene has started.
  engine::Event<> SwitchTurnAction;
  engine::Event<> OnStrikerShootAction;     // The local striker's swipe was sent.
  engine::Event<> OnStrikerResponseAction;  // The shot is known, on both devices.
  engine::Event<> OnKeeperSaveAction;       // The local keeper's swipe was sent.
  engine::Event<> OnKeeperResponseAction;   // The verdict has reached the local striker.
  engine::Event<> OnTimeOutAction;
  engine::Event<> OnSetKeeperIdle;  // The result has been on show long enough.
  engine::Event<> OnAppPauseAction;
  engine::Event<bool> OnPlayerConnected;
  engine::Event<bool> OnOpponentConnected;

  // For the HUD.
  engine::Event<> OnSwipeUnderway;  // In every frame of a striker's swipe that is more than a tap.
  engine::Event<int> OnShotSpeed;   // The local striker has kicked the ball at this speed.
  engine::Event<SHOT_RESULT> OnShotResult;
  engine::Event<SaveType> OnKeeperMistimed;  // TOO_EARLY or TOO_LATE, in place of a result.
  engine::Event<bool> OnGameOver;            // Whether the local player has won.
  engine::Event<> OnLeavingMatch;            // The celebrations are over.

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnPause(bool paused) override;
  void OnDestroy() override;

  engine::Routine ShotResults(bool hasPlayed);
  engine::Routine GameEndSceneChangeDelay(bool won);

  bool shotResultDeclared = false;
  engine::Task shotResults;
  // Where the challenge toasts go; a scene without one shows none.
  engine::FieldValue notificationParent = Field("notificationParent");
};
