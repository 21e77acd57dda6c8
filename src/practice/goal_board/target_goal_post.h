#pragma once

#include "engine/assets/templates.h"
#include "practice/goal_board/target.h"

// The board as a set of round targets, which are worth more the more they move.
class TargetGoalPost : public IGoalPostType {
 public:
  TargetGoalPost(engine::Text multiplierAnimText, engine::Template targetObject, engine::Object holder);

  void SetUpGoalPost(TargetType targetType);
  // Always a fresh set of four.
  void GenerateStationary();
  // These two wait until all targets are down.
  void GenerateLinear();
  void GenerateCircular();

  // Breaks every target that the ball is on.
  int CalculateShotScore(Vec3 ballGoalPosition) override;

 private:
  void OnDestroy() override { CleanUp(); }
  void CleanUp();
  engine::Object GenerateTarget() const { return engine::Instantiate(targetObject, holder); }

  engine::Template targetObject;
  engine::Object holder;
  std::vector<engine::Ref<Target>> targets;  // Those that still stand.
};
