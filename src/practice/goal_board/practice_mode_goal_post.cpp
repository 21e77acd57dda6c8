/*
 * Swaps the scoring board on this object as the practice state changes, and renews the targets
 * between turns. SetGoalPostType must run before NewTurn, which relies on the state and board it
 * leaves.
 */
#include "practice/goal_board/practice_mode_goal_post.h"

#include "practice/goal_board/points_goal_post.h"
#include "practice/goal_board/target_goal_post.h"

REGISTER_BEHAVIOUR(PracticeMode::PracticeModeGoalPost);

namespace PracticeMode {

using enum PracticeModeState;

void PracticeModeGoalPost::SetGoalPostType(PracticeModeState newState) {
  // Emptied as the old board goes, so Start and End, which add none, do not keep a removed one.
  if (const auto old = std::exchange(goalPostType, {})) old->Remove();
  state = newState;
  points.SetActive(state == Round1);
  targets.SetActive(state != Round1 && state != End);
  switch (state) {
    case Round1: goalPostType = GetObject().Add<PointsGoalPost>(multiplierAnimText, regions); break;
    case Round2: AddTargets(TargetType::STATIONARY_TARGET); break;
    case Round3: AddTargets(TargetType::LINER_MOVING_TARGET); break;
    case Round4: AddTargets(TargetType::CIRCLE_MOVING_TARGET); break;
    case Start:
    case End: break;
  }
}

void PracticeModeGoalPost::NewTurn(int turnCount) const {
  // On turn 0 the board stays as SetGoalPostType made it.
  if (turnCount == 0) return;
  // Used only in Round2 to Round4, where AddTargets has made a board of this type.
  const auto board = goalPostType.As<TargetGoalPost>();
  // Stationary targets change on turns 3, 6, 9 and so on, moving ones on every turn after 0.
  if (state == Round2 && turnCount % 3 == 0) board->GenerateStationary();
  if (state == Round3) board->GenerateLinear();
  if (state == Round4) board->GenerateCircular();
}

void PracticeModeGoalPost::AddTargets(TargetType targetType) {
  const auto board = GetObject().Add<TargetGoalPost>(multiplierAnimText, targetObject, targets);
  board->SetUpGoalPost(targetType);
  goalPostType = board;
}

}  // namespace PracticeMode
