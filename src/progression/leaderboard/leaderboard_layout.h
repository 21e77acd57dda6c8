#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/records/leaderboard.h"

// What the leaderboard screen shows, worked out apart from its widgets.
namespace Leaderboard {

// What the screen shows. The numbers are those the rest of the game knows the states by.
enum class LeaderBoardState { LOADING_DATA = 0, SHOWING_WEEKLY = 1, SHOWING_DAILY = 2 };

// One line of the list: a player's row, or a count of the players that the list leaves out.
struct ListEntry {
  enum class Kind { RANK, PLAYERS_AFTER_TOP_100, BOTTOM_PLAYERS };
  Kind kind = Kind::RANK;
  LeaderDetails details;     // For a rank row, numbered by its place in the list.
  std::int64_t players = 0;  // For a count row.
  bool own = false;          // The player's own row.
};

// The player's own row, built from the board and the profile.
LeaderDetails OwnRow(const LeaderboardContent& content, std::int64_t rank);

// The top rows, the players between them and the player, the player's neighbours and own row, and the players
// below. Rows are numbered by position; a rank already placed is not placed again.
std::vector<ListEntry> PlanList(const LeaderboardContent& content, const std::string& ownUserId);

// The scroll position, from 0 at the top to 1 at the bottom, that puts a row of height `rowHeight` whose top
// is `rowTop` below the content's top in the middle of the view; 0 when the content fits the view.
float CentredProgress(float rowTop, float rowHeight, float viewport, float content);

// The rows around index `own` that play their entry one after another, as [first, last). Empty for no rows.
struct EntryRange {
  int first = 0, last = 0;
};
EntryRange EntryRows(int own, int rowCount);

// The plate behind a rank number, and its colour: the top three have their own.
std::string_view RankBorder(std::int64_t rank);
bool IsPodium(std::int64_t rank);

// The prize icon of a rank on a board, or empty for a rank that wins nothing there.
std::string_view PrizeIcon(LeaderBoardState board, std::int64_t rank);
// A count of players between rows, worded by its number in the language on show: "1 player", "3 игрока".
std::string PlayersText(std::int64_t count);

// The parts of a countdown, largest first: at most two, and none of 0 (one day and five minutes is 1d 5m).
struct TimePart {
  enum Unit { DAYS, HOURS, MINUTES, SECONDS } unit;
  std::int64_t value;
  bool operator==(const TimePart&) const = default;
};
std::vector<TimePart> TimeLeftParts(std::int64_t seconds);
// Those parts in the player's language, each followed by a blank ("1d 5m "); empty for no time left.
std::string TimeLeftText(std::int64_t seconds);

}  // namespace Leaderboard
