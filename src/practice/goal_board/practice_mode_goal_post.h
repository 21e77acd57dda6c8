#pragma once

#include "engine/assets/templates.h"
#include "engine/world/material.h"
#include "practice/goal_board/goal_post_type.h"

namespace PracticeMode {

enum class PracticeModeState { Start, Round1, Round2, Round3, Round4, End };

// The board in the practice goal's mouth: regions in the first round, and ever livelier targets in the
// others. Levels stay in the first round and are judged by the controller, so there the board is only
// scenery.
class PracticeModeGoalPost : public engine::Behaviour {
 public:
  void SetGoalPostType(PracticeModeState newState);
  // Before every shot, with the number of shots so far.
  void NewTurn(int turnCount) const;
  // Absent before the first round and after the last.
  const engine::Ref<IGoalPostType>& GoalPostType() const { return goalPostType; }

 private:
  void AddTargets(TargetType targetType);

  engine::Object points = Field("points");
  std::vector<engine::Material> regions = Field("regions");
  engine::Object targets = Field("targets");
  engine::Template targetObject = Field("targetObject");
  engine::Text multiplierAnimText = Field("multiplierAnimText");

  engine::Ref<IGoalPostType> goalPostType;
  PracticeModeState state = PracticeModeState::Start;
};

}  // namespace PracticeMode
