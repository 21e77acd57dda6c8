#pragma once

#include "match/characters/player.h"

// The player in goal. On his own, as in the simulation, he dives on his own verdict and tells nobody.
class Keeper : public Player {
 public:
  // Idle, in the middle of the goal, and free to step sideways.
  virtual void ResetKeeper();
  void SetInputState() override;
  // The local player's swipe has been judged, and the verdict is in the turn's records.
  virtual void ReportSwipe(float /*swipeDuration*/) { ReceivedKeeperResponse(); }
  // Dives as the verdict in the turn's records says.
  void ReceivedKeeperResponse() override;
  // A step of the opponent's keeper, relayed by the server.
  void MoveKeeper(int direction);
  // Where he stands once the steps under way have ended: the place that his dive starts from.
  Vec3 StandingPosition() const;
  // The dive takes over from the steps under way and carries him the rest of their way. Gives where they end.
  Vec3 EndSteps();

  engine::Event<int> KeeperMovementInput;  // A step is asked for: 1 or -1 along x.
  engine::Event<> KeeperTurnActive;
  engine::Event<> IgnoreMovementAction;  // The dive has begun.

 protected:
  void OnEnable() override;
  virtual void KeeperMovement(int direction) { StartRoutine(Move(direction)); }

 private:
  void SetPosition();
  engine::Routine Move(int direction);
  void OnMovePlaced(bool moving, int direction) const;

  float stepLeft = 0;  // Along x, of the steps under way.
};

// The keeper of an online match, led through each turn by the match controller.
class KeeperGameplayBehaviour : public Keeper {
 public:
  void ResetKeeper() override;
  void ReportSwipe(float swipeDuration) override;

 private:
  void OnEnable() override;
  void KeeperMovement(int direction) override;
};
