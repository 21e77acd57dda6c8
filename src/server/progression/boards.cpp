/*
 * Keeps XP sums in one table, a row for each board, period and player, with a settled flag that
 * tells whether the period has been dealt with for him. Queries for several columns join them with
 * tabs in SQL, and Split and ToInt take them apart again. Add builds up the rows, Closed lists
 * those of finished periods, and Settle takes them off that list.
 */
#include "server/progression/boards.h"

#include <charconv>

namespace server {
namespace {

// Rows come back as one text each: the id, a tab, then the numbers.
std::vector<std::string_view> Split(std::string_view row) {
  // The parts are views into row, so they live no longer than its text. The fields 0, 2026-12-28
  // and 40 with tabs between them give three parts.
  std::vector<std::string_view> parts;
  for (std::size_t tab; (tab = row.find('\t')) != std::string_view::npos; row.remove_prefix(tab + 1)) {
    parts.push_back(row.substr(0, tab));
  }
  parts.push_back(row);
  return parts;
}

int ToInt(std::string_view digits) {
  // from_chars leaves number alone when it fails, so unreadable or overflowing digits give 0.
  int number = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), number);
  return number;
}

}  // namespace

Boards::Boards(Database& database) : database(database) {
  database.Write(
      "CREATE TABLE IF NOT EXISTS board_xp (board INTEGER NOT NULL, period TEXT NOT NULL, "
      "user_id TEXT NOT NULL, xp INTEGER NOT NULL, settled INTEGER NOT NULL DEFAULT 0, "
      "PRIMARY KEY (board, period, user_id))");
}

void Boards::Add(int board, const std::string& period, const std::string& userId, int xp) {
  database.Write(
      "INSERT INTO board_xp (board, period, user_id, xp) VALUES (?1, ?2, ?3, ?4) "
      "ON CONFLICT (board, period, user_id) DO UPDATE SET xp = xp + ?4",
      {board, period, userId, xp});
}

std::vector<Boards::Score> Boards::Standings(int board, const std::string& period) {
  std::vector<Score> scores;
  for (const std::string& row :
       database.Select("SELECT user_id || char(9) || xp FROM board_xp WHERE board = ? AND period = ? "
                       "ORDER BY xp DESC, user_id",
                       {board, period})) {
    const auto parts = Split(row);
    scores.push_back({std::string(parts.front()), ToInt(parts.back())});
  }
  return scores;
}

int Boards::Xp(int board, const std::string& period, const std::string& userId) {
  const auto rows = database.Select("SELECT xp FROM board_xp WHERE board = ? AND period = ? AND user_id = ?",
                                    {board, period, userId});
  return rows.empty() ? 0 : ToInt(rows.front());
}

std::vector<Boards::Unpaid> Boards::Closed(const std::string& userId, const std::string& day,
                                           const std::string& week) {
  std::vector<Unpaid> closed;
  // The period is compared together with the board, because a Monday names both a day and a week:
  // on 2026-12-30 the row (0, 2026-12-28) is closed while (1, 2026-12-28) still runs.
  for (const std::string& row : database.Select(
           "SELECT board || char(9) || period || char(9) || xp FROM board_xp WHERE user_id = ?1 AND "
           "settled = 0 AND NOT ((board = 0 AND period = ?2) OR (board = 1 AND period = ?3)) "
           "ORDER BY period, board",
           {userId, day, week})) {
    const auto parts = Split(row);
    closed.push_back({ToInt(parts[0]), std::string(parts[1]), ToInt(parts[2])});
  }
  return closed;
}

void Boards::Settle(int board, const std::string& period, const std::string& userId) {
  // The row stays, because Standings ranks by settled rows too.
  database.Write("UPDATE board_xp SET settled = 1 WHERE board = ? AND period = ? AND user_id = ?",
                 {board, period, userId});
}

void Boards::Forget(const std::string& userId) {
  database.Write("DELETE FROM board_xp WHERE user_id = ?", {userId});
}

}  // namespace server
