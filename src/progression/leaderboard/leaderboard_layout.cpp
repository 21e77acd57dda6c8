/*
 * Works out what the leaderboard shows as plain values, without touching a widget. PlanList turns
 * a received board into player rows and counts of left-out players, and falls back on OwnRow when
 * the player is in none of the rows placed. CentredProgress and EntryRows then tell where to
 * scroll and which rows to animate. The functions keep no state between calls.
 */
#include "progression/leaderboard/leaderboard_layout.h"

#include <algorithm>
#include <set>

#include "core/records/asset_keys/non_retina.h"
#include "core/session/data_manager.h"
#include "engine/assets/localisation.h"
#include "ui/language/language_utils.h"

namespace Leaderboard {

namespace {

namespace UIData = DataManager::UIData;

constexpr int kEntryReach = 8;

}  // namespace

LeaderDetails OwnRow(const LeaderboardContent& content, std::int64_t rank) {
  const UserDetails& player = UIData::playerDetails;
  return {.userId = UIData::user_id,
          .xp = content.UserCurrentXP,
          .weeklyXp = content.UserCurrentXP,
          .numCoins = player.currentCoins,
          .level = player.level,
          .name = player.userName,
          .country = player.country,
          .rank = rank,
          .profileImage = player.profileImage};
}

// With 100 top rows, 5 upper, 5 lower, rank 150 and 1000 players: ranks 1 to 100, a count of 44
// (101 to 144), ranks 145 to 149, the player at 150, ranks 151 to 155, then a count of 845. At
// rank 50 the neighbours repeat ranks already placed and drop out.
std::vector<ListEntry> PlanList(const LeaderboardContent& content, const std::string& ownUserId) {
  std::vector<ListEntry> list;
  std::set<std::int64_t> placed;
  bool ownPlaced = false;
  const auto place = [&](const std::vector<LeaderDetails>& rows, std::int64_t firstRank) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
      LeaderDetails row = rows[i];
      row.rank = firstRank + static_cast<std::int64_t>(i);
      if (!placed.insert(row.rank).second) continue;
      // Tested only after the duplicate check, so a dropped row never counts as the player's own.
      const bool own = row.userId == ownUserId;
      ownPlaced = ownPlaced || own;
      list.push_back({.details = std::move(row), .own = own});
    }
  };
  const auto count = [](const std::vector<LeaderDetails>& rows) {
    return static_cast<std::int64_t>(rows.size());
  };
  // A rank below 1 would number the player's row 0 or less; the first place is the least it can be.
  const std::int64_t rank = std::max<std::int64_t>(content.UserRank, 1);

  place(content.Top100, 1);
  if (const std::int64_t above = rank - count(content.Top100) - count(content.Upper) - 1; above > 0)
    list.push_back({.kind = ListEntry::Kind::PLAYERS_AFTER_TOP_100, .players = above});
  place(content.Upper, rank - count(content.Upper));
  if (!ownPlaced) {
    placed.insert(rank);
    list.push_back({.details = OwnRow(content, rank), .own = true});
  }
  place(content.Lower, rank + 1);
  if (const std::int64_t below = content.NumberOfPlayers - rank - count(content.Lower); below > 0)
    list.push_back({.kind = ListEntry::Kind::BOTTOM_PLAYERS, .players = below});
  return list;
}

float CentredProgress(float rowTop, float rowHeight, float viewport, float content) {
  const float room = content - viewport;
  // Also keeps the division below from a divisor of 0.
  if (room <= 0) return 0;
  // A row at 1200, 100 high, in a view of 500 over content of 2500 gives (1250 - 250) / 2000 =
  // 0.5. The clamp holds rows near either end at that end.
  return std::clamp((rowTop + rowHeight * 0.5f - viewport * 0.5f) / room, 0.f, 1.f);
}

EntryRange EntryRows(int own, int rowCount) {
  if (rowCount <= 0) return {};
  // An index equal to `rowCount` means no own row, and gives the last eight. Index 20 of 100 gives
  // [12, 28): eight rows above, the row itself and seven below.
  const int at = std::clamp(own, 0, rowCount);
  return {.first = std::max(at - kEntryReach, 0), .last = std::min(at + kEntryReach, rowCount)};
}

std::string_view RankBorder(std::int64_t rank) {
  // The podium test also guards the index: ranks below 1 share the fourth plate with those past 3.
  return IsPodium(rank) ? NonRetina::RankBorders[rank - 1] : NonRetina::RankBorders[3];
}

bool IsPodium(std::int64_t rank) { return rank >= 1 && rank <= 3; }

std::string_view PrizeIcon(LeaderBoardState board, std::int64_t rank) {
  const std::int64_t lastPaid = board == LeaderBoardState::SHOWING_DAILY ? 3 : 100;
  if (board == LeaderBoardState::LOADING_DATA || rank < 1 || rank > lastPaid) return {};
  return rank == 1 ? "3" : rank == 2 ? "2" : "1";
}

std::vector<TimePart> TimeLeftParts(std::int64_t seconds) {
  if (seconds <= 0) return {};
  // Ordered as TimePart::Unit, which indexes it. 3605 seconds give 0, 1, 0 and 5, so the parts are
  // 1 hour and 5 seconds.
  const std::int64_t values[] = {seconds / 86400, seconds / 3600 % 24, seconds / 60 % 60, seconds % 60};
  std::vector<TimePart> parts;
  for (int unit = TimePart::DAYS; unit <= TimePart::SECONDS; ++unit) {
    // Days and hours always show; minutes and seconds only while fewer than two parts have.
    if (values[unit] <= 0 || (unit >= TimePart::MINUTES && parts.size() >= 2)) continue;
    parts.push_back({static_cast<TimePart::Unit>(unit), values[unit]});
  }
  return parts;
}

std::string TimeLeftText(std::int64_t seconds) {
  constexpr std::string_view kKeys[] = {"Leaderboard_Days", "Leaderboard_Hours", "Leaderboard_Minutes",
                                        "Leaderboard_Seconds"};
  std::string text;
  for (const TimePart& part : TimeLeftParts(seconds))
    text += LanguageUtils::GetSmartString(kKeys[part.unit], {{"n", std::to_string(part.value)}}) + " ";
  return text;
}

std::string PlayersText(std::int64_t count) { return engine::LocaliseCount("Leaderboard_Players", count); }

}  // namespace Leaderboard
