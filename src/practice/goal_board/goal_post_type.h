#pragma once

#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"

enum class TargetType { STATIONARY_TARGET, LINER_MOVING_TARGET, CIRCLE_MOVING_TARGET };

// One form of the board in the practice goal's mouth.
class IGoalPostType : public engine::Behaviour {
 public:
  // The points for a ball that met the goal plane there.
  virtual int CalculateShotScore(Vec3 ballGoalPosition) = 0;
  // Lets "2X" or the like rise from where the last shot ended.
  void ShowMultiplierText(int multiplier);

 protected:
  explicit IGoalPostType(engine::Text multiplierAnimText);

 private:
  engine::Routine RaiseLabel(Vec3 from);

  engine::Text multiplierAnimText;
  engine::Task rising;
};
