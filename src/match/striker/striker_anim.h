#pragma once

#include "match/characters/character_state.h"

// Plays the kick of the turn's shot, and launches the ball when the foot meets it.
class StrikerAnimDefination : public ICharacterState {
 public:
  void EnableState() override;
  void DisableState() override;

 protected:
  // The kick to play, as a ShotType number.
  virtual int ChooseKick() = 0;
  virtual void ShootShot();
  void PlayAnimation();
  void ResetAnimation();
};

// The kick of an online match. The striker's own device cannot show the outcome before the server has judged
// the keeper's swipe, so until then it replays the kick whenever the ball is about to arrive.
class StrikerAnim : public StrikerAnimDefination {
 public:
  void ReceivedKeeperResponse();

 private:
  int ChooseKick() override;
  void ShootShot() override;
  void OnUpdate() override;
  void ResetOnLag();
  engine::Routine PlayShoot();
  engine::Routine LookAtFinalPosition(Vec3 initial, Vec3 final);

  bool responseReceived = false;
  bool keeperReleased = false;
};

namespace GamePlay {

// The kick of a practice level: gentle or hard, like the shot.
class PracticeStrikerAnim : public StrikerAnimDefination {
  int ChooseKick() override { return Records().strikerOutputValues.strikeType; }
};

}  // namespace GamePlay

// The kick that is chosen on the simulation's panel.
class SimulationStrikerAnim : public StrikerAnimDefination {
  int ChooseKick() override;
};
