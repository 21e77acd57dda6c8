#pragma once

#include "engine/input.h"
#include "match/characters/character_state.h"

// Waits for one swipe of the striker, measures it and finds its aim. Each kind of scene takes it from there.
class StrikerInputDefination : public ICharacterState {
 public:
  void EnableState() override {}
  void DisableState() override;

 protected:
  // The finger has moved on, and has drawn this much.
  virtual void CollectInput(float /*drawLength*/) {}
  // The swipe is over, and this state with it. Each kind of scene adds the steps that its shot takes.
  virtual void ProcessInput(StrikerInputValues swipe) = 0;
  // Calculates the shot on this device and has the striker kick it.
  static void Shoot(const StrikerInputValues& swipe, const ShotConditions& conditions);

 private:
  void OnUpdate() override;
  void StartInput(Vec2 finger);
  void EndInput();
  void EndDrawing();

  bool inputStarted = false;
  engine::Task swipeWindow;
};

// Sends the swipe to the server, which calculates the shot.
class GamePlayStrikerInput : public StrikerInputDefination {
  void CollectInput(float drawLength) override;
  void ProcessInput(StrikerInputValues swipe) override;
};

// Shoots with the player's accuracy, in the level's wind.
class PracticeModeStrikerInput : public StrikerInputDefination {
  void ProcessInput(StrikerInputValues swipe) override;
};

// Shoots exactly where the swipe aims.
class SimulationModeStrikerInput : public StrikerInputDefination {
  void ProcessInput(StrikerInputValues swipe) override;
};
