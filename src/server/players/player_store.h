#pragma once

#include <functional>
#include <optional>

#include "base/random.h"
#include "server/players/player.h"
#include "server/storage/database.h"

namespace server {

// The players in the database. A record that cannot be read throws Refused and is left as it is.
class PlayerStore {
 public:
  PlayerStore(Database& database, Player newPlayer, base::Random& random);

  std::optional<Player> Find(const std::string& userId);
  // Without reading the record.
  bool Exists(const std::string& userId);
  // An unknown id gives a new player, who is stored at once.
  Player Load(const std::string& userId);
  void Save(const Player& player);
  // Leaves no trace of him in the players' table.
  void Delete(const std::string& userId);
  // Loads, edits and saves, and returns the result.
  Player Edit(const std::string& userId, const std::function<void(Player&)>& edit);

  // How many records it has read or written since it began, by which a request's work is charged.
  std::int64_t RecordsHandled() const { return recordsHandled; }

  // For when no match is running: whatever stake is still held belongs to one that never ended.
  void RefundStakes();

 private:
  Database& database;
  Player newPlayer;
  base::Random& random;
  std::int64_t recordsHandled = 0;
};

}  // namespace server
