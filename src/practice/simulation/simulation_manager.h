#pragma once

#include "engine/canvas/widgets.h"
#include "match/dependency_manager.h"

// Runs the simulation, a bench for tuning the mechanics without a server: one person shoots, then keeps goal
// against that same shot, and so on for as long as they like.
class SimulationManager : public SceneObjectController, public MatchSession {
 public:
  // The ball's flight is over: shows how it went and begins the next turn.
  void EndTurn();

  // The kick that the striker plays.
  int GetAnim() const { return anim; }

 private:
  // An attribute's row of the panel.
  struct LevelStepper {
    engine::Text label;
    engine::Button down, up;
    int firstLevel = 0;

    int progression = 0;
    int Level() const { return firstLevel + progression; }

    RECORD_FIELDS(label, down, up, firstLevel)
  };

  void OnCreate() override;
  void OnStart() override;

  engine::Routine SetNewTurn();
  void BindPanel();
  void Step(LevelStepper& stepper, int step);
  void UpdateAnim();
  void ShowResult(SaveType result) const;
  void ShowBallSpeed(float speed) const;
  void SetMainText(std::string_view info) const;
  void ResetMainText() const { mainDetailText.SetText(""); }
  // Puts a word across the screen.
  void Announce(std::string_view text, bool good) const;

  engine::Text ballSpeed = Field("ballSpeed");
  engine::Text angleDetails = Field("angleDetails");
  engine::Text mainDetailText = Field("mainDetailText");
  engine::Text animText = Field("animText");
  engine::Button animButton = Field("animButton");
  engine::Object overlay = Field("overlay");
  LevelStepper power = Field("power");
  LevelStepper curve = Field("curve");
  LevelStepper accuracy = Field("accuracy");
  LevelStepper goalKeeping = Field("goalKeeping");

  int anim = 0;
  int count = 0;  // Turns begun. The odd ones are the striker's.
  int goals = 0;
  int saves = 0;
};
