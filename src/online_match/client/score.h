#pragma once

#include <algorithm>
#include <span>

// The entries of a player's score list, beside SwitchTurn::kNoResult.
inline constexpr int kNoGoal = 0;
inline constexpr int kGoal = 1;

inline int CountGoals(std::span<const int> score) {
  return static_cast<int>(std::ranges::count(score, kGoal));
}
