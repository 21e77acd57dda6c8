#pragma once

#include <string>
#include <vector>

#include "server/storage/database.h"

namespace server {

// The XP that real players gained in each period of the two boards, and which periods have paid their
// prizes. Bots are not stored: their scores follow from the period and the clock.
class Boards {
 public:
  static constexpr int kDaily = 0, kWeekly = 1;

  struct Score {
    std::string userId;
    int xp = 0;
  };

  explicit Boards(Database& database);

  void Add(int board, const std::string& period, const std::string& userId, int xp);
  // Highest first.
  std::vector<Score> Standings(int board, const std::string& period);
  int Xp(int board, const std::string& period, const std::string& userId);

  struct Unpaid {
    int board = 0;
    std::string period;
    int xp = 0;
  };
  // The player's periods other than the two running ones that have not been settled.
  std::vector<Unpaid> Closed(const std::string& userId, const std::string& day, const std::string& week);
  void Settle(int board, const std::string& period, const std::string& userId);
  // Every score of the player, for an account that is deleted.
  void Forget(const std::string& userId);

 private:
  Database& database;
};

}  // namespace server
