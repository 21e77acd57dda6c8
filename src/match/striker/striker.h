#pragma once

#include "match/characters/player.h"

// The player who takes the shot. Each kind of scene has its own, which chooses his input and his kick.
class Striker : public Player {
 public:
  // Idle, behind the turn's ball spot.
  virtual void ResetValues();
  // Kicks the turn's shot.
  virtual void ReceiveStrikerData() = 0;
  void ReceivedKeeperResponse() override {}

 private:
  void SetPosition() const;
};

// The striker of an online match, led through each turn by the match controller.
class GameplayBehaviour : public Striker {
 public:
  void ResetValues() override;
  void SetInputState() override;
  void ReceiveStrikerData() override;
  void ReceivedKeeperResponse() override { StartRoutine(StopReplayAnimation()); }

 private:
  void OnEnable() override;
  engine::Routine StopReplayAnimation();
};

// The striker of a practice level.
class PracticBehaviour : public Striker {
 public:
  void SetInputState() override;
  void ReceiveStrikerData() override;
};

// The striker of the simulation.
class SimulationBehaviour : public Striker {
 public:
  void ResetValues() override;
  void SetInputState() override;
  void ReceiveStrikerData() override;
};
