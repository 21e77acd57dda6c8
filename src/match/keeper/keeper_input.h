#pragma once

#include "engine/input.h"
#include "match/characters/character_state.h"
#include "match/rules/keeper_calculations.h"

// Takes the keeper's one swipe, or the lack of one when time is up, and judges it. Online the verdict is only
// a prediction that lets the dive start at once; the server's is the one that counts.
class KeeperInput : public ICharacterState {
 public:
  void EnableState() override;

 private:
  void OnUpdate() override;
  void LogBallShoot() { ballShootTime = engine::GameTime(); }
  // True when the touch completes the swipe.
  bool Follow(const engine::Touch& touch);
  void InputSave();

  KeeperSwipe swipe;
  std::optional<double> startTime;
  // Until the kick is seen, when it is expected.
  double ballShootTime = 0;
  // Set when this state starts, from the kick that it expects; a kick that is seen later does not move it.
  double deadline = 0;
};
