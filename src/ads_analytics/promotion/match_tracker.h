#pragma once

#include <vector>

// The results of the last few online matches, kept on the device.
namespace MatchTracker {

enum class MatchStatus { UNTRACKED = -1, LOSS, WIN };

inline constexpr int TotalMatchTracked = 3;

void LogNewMatchStatus(MatchStatus status);
// The newest first, and no more than are tracked.
std::vector<MatchStatus> GetMatchHistory(int matches);
// Deletes the keys under which earlier versions kept the history.
void ClearOldKeys();

}  // namespace MatchTracker
