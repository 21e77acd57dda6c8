/*
 * Stores each result as an integer under a key that ends in its age, 0 being the newest. Logging
 * reads the history back, puts the new result in front and rewrites all the slots, so the oldest
 * drops out.
 */
#include "ads_analytics/promotion/match_tracker.h"

#include <algorithm>
#include <string>

#include "core/records/player_prefs_constant.h"
#include "engine/preferences.h"

namespace MatchTracker {
namespace {

std::string KeyOf(int age) { return PlayerPrefsConstant::MATCH_HISTORY + std::to_string(age); }

}  // namespace

void LogNewMatchStatus(MatchStatus status) {
  // One fewer than is tracked, so that the insertion makes exactly TotalMatchTracked: 2 read and 1
  // new fill ages 0 to 2.
  auto history = GetMatchHistory(TotalMatchTracked - 1);
  history.insert(history.begin(), status);
  for (int age = 0; age < TotalMatchTracked; ++age) {
    engine::prefs::SetInt(KeyOf(age), static_cast<int>(history[age]));
  }
}

std::vector<MatchStatus> GetMatchHistory(int matches) {
  ClearOldKeys();
  std::vector<MatchStatus> history;
  for (int age = 0; age < std::min(matches, TotalMatchTracked); ++age) {
    // An empty slot still yields an entry, so the length does not depend on how many matches were
    // played.
    const int stored = engine::prefs::GetInt(KeyOf(age), static_cast<int>(MatchStatus::UNTRACKED));
    history.push_back(static_cast<MatchStatus>(stored));
  }
  return history;
}

void ClearOldKeys() {
  engine::prefs::DeleteKey("latestWin");
  engine::prefs::DeleteKey("secondLatestWin");
}

}  // namespace MatchTracker
