#pragma once

#include <optional>

#include "base/event.h"
#include "core/records/protocol/switch_turn.h"
#include "match/rules/shot_context.h"

enum class ObjectType { Practice, Gameplay, Simulation };

// Whoever runs the turns of a match scene: the match client, the practice controller or the simulation. The
// objects on the pitch know it only by these interfaces, through the scene's DependencyManager.
class MatchSession {
 public:
  // Where the ball lies for this turn.
  virtual Vec3 BallSpot() const { return Constants::BALL_POSITION; }

  TurnRecords records;
  // From 0 to 1: how much later the keeper may react to a fast ball.
  float T1SpeedValue = 0;

 protected:
  ~MatchSession() = default;
};

// What the pitch needs of the match client. The client stores what the server sends and then tells the
// GameManager.
class OnlineSession : public MatchSession {
 public:
  Vec3 BallSpot() const final { return switchTurnData ? switchTurnData->ballPos : Constants::BALL_POSITION; }

  virtual void SendShoot(const StrikerInputValues& swipe) = 0;
  virtual void SendSave(const KeeperInputValues& swipe) = 0;
  virtual void SendKeeperMoved(int direction) = 0;
  virtual void SendChat(int id) = 0;

  // The local player's swipe as it is sent, and the shot that the server made of it.
  static inline base::Event<const StrikerInputValues&> PlayerShotInputData;
  static inline base::Event<const StrikerOutputValues&> PlayerShotData;
  // A verdict on the local player's attempt at a save: first this device's own, later the server's.
  static inline base::Event<const KeeperOutputValues&> PlayerSaveData;

  std::optional<SwitchTurn> switchTurnData;  // Absent before the first turn.
  int GameResult = 0;                        // 1 for a win and -1 for a loss, once the match is over.

 protected:
  ~OnlineSession() = default;
};

// What the pitch needs of the practice controller, in the order in which a shot calls on it.
class PracticeSession : public MatchSession {
 public:
  // Chooses the BallSpot of the next shot.
  virtual void UpdateInitialBallPostion() = 0;
  // Sets the levels in the scene's striker tuning, just before a shot is calculated.
  virtual void UpdateStrikerAttributes() = 0;
  // How far the wind carries a shot, in metres; negative to the left.
  virtual float WindDisplacement() const = 0;
  // The swipe has been made into a shot, which is in `records`, and the run-up has begun.
  virtual void StrikerInputReceived() = 0;
  // The ball has left the foot.
  virtual void ShotTaken() = 0;
  // The flight is over.
  virtual void UpdateScore(Vec3 ballFinalPosition) = 0;
  // Half a second after that: time to prepare the next shot.
  virtual void SetInputState() = 0;

 protected:
  ~PracticeSession() = default;
};
