#pragma once

#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"
#include "practice/levels/level_data_so.h"

// Says what a level asks for, under the level's number, from the moment it starts until its first shot or for
// a few seconds: so many targets to hit or goals to score, and the wind or the wall to beat.
class LevelObjective : public engine::Behaviour {
 public:
  // Writes the level's aim; it shows with `Show`.
  void SetLevel(const LevelDataSO& level);
  void Show();
  void Hide();

 private:
  engine::Text objectiveText = Field("objectiveText");
  engine::Text hintText = Field("hintText");
  engine::Task hiding;
};
