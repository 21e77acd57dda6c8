#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/record.h"
#include "server/content/progression_rules.h"

namespace server {

// Whether `list` holds `value`, or an element whose `projection` is `value`.
bool Contains(const auto& list, const auto& value, auto projection) {
  return std::ranges::find(list, value, projection) != std::ranges::end(list);
}
bool Contains(const auto& list, const auto& value) { return Contains(list, value, std::identity{}); }

// One challenge or achievement as a player has it.
struct ChallengeSlot {
  std::string id;
  int parts = 0;  // Done so far.
  bool claimed = false;
  bool premium = false;

  RECORD_FIELDS(id, parts, claimed, premium)
};

// Who asked for the wheel that is waiting to be spun.
enum class SpinSource { Home, Season, FreeReward };

// A prize that the server has drawn and not yet paid.
struct PendingSpin {
  SpinSource source = SpinSource::Home;
  int slot = 0;       // On the wheel, which is the list of prizes as it stood when it was drawn.
  bool spun = false;  // The client said that the wheel turned.
  std::vector<Prize> wheel;

  RECORD_FIELDS(source, slot, spun, wheel)
};

// A board's prize that waits to be collected.
struct BoardReward {
  std::string id;
  int board = 0;  // 0 daily, 1 weekly.
  std::string period;
  int rank = 0;
  int xp = 0;
  std::string bag;

  RECORD_FIELDS(id, board, period, rank, xp, bag)
};

// All that a player has of the season, the challenges, the league, the wheel and the calendar.
struct Progress {
  // The season runs for the calendar month `seasonMonth` ("2026-12"); none yet when empty.
  std::string seasonMonth;
  int seasonNumber = 0;
  int seasonMedals = 0;
  bool premiumEnabled = false;
  std::vector<int> freeClaimed, premiumClaimed;  // Levels.

  std::string challengeDay;  // "2026-12-29"
  std::vector<ChallengeSlot> challenges, achievements;
  int unlocksToday = 0;

  std::optional<int> leagueShown;

  // The wheels won and not yet paid, in the order won: the first, and those won after it. A record written
  // while a player could hold only one wheel has the first alone.
  std::optional<PendingSpin> spin;
  std::vector<PendingSpin> laterSpins;

  std::string calendarStart;  // The day of the calendar's first entry.
  std::vector<int> calendarClaimed;

  std::int64_t lastFreeReward = 0;  // Unix milliseconds.
  int matchesAtFreeReward = 0;

  std::vector<BoardReward> boardRewards;

  // All the wheels won and not yet paid, in the order won, and keeping them so.
  std::vector<PendingSpin> Spins() const {
    std::vector<PendingSpin> all;
    if (spin) all.push_back(*spin);
    all.insert(all.end(), laterSpins.begin(), laterSpins.end());
    return all;
  }
  void SetSpins(std::vector<PendingSpin> all) {
    spin.reset();
    if (!all.empty()) spin = all.front();
    laterSpins.assign(all.begin() + (all.empty() ? 0 : 1), all.end());
  }

  RECORD_FIELDS(seasonMonth, seasonNumber, seasonMedals, premiumEnabled, freeClaimed, premiumClaimed,
                challengeDay, challenges, achievements, unlocksToday, leagueShown, spin, laterSpins,
                calendarStart, calendarClaimed, lastFreeReward, matchesAtFreeReward, boardRewards)
};

}  // namespace server
