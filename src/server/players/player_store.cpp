/*
 * Keeps each player as one text record in the players table, with the held stake copied to a
 * column of its own so that RefundStakes can pick its rows without parsing records. Load, Edit and
 * RefundStakes all go through Find and Save, which count the records handled.
 */
#include "server/players/player_store.h"

#include "core/records/ui_constants.h"
#include "server/players/bag_slots.h"
#include "server/refused.h"

namespace server {

PlayerStore::PlayerStore(Database& database, Player newPlayer, base::Random& random)
    : database(database), newPlayer(std::move(newPlayer)), random(random) {
  database.Write(
      "CREATE TABLE IF NOT EXISTS players "
      "(id TEXT PRIMARY KEY NOT NULL, held_stake INTEGER NOT NULL, record TEXT NOT NULL)");
}

std::optional<Player> PlayerStore::Find(const std::string& userId) {
  const auto rows = database.Select("SELECT record FROM players WHERE id = ?", {userId});
  if (rows.empty()) return std::nullopt;
  ++recordsHandled;
  try {
    Player player = Player::FromText(rows.front());
    FillSlots(player.profile.bagDetails);
    return player;
  } catch (const base::JsonError& error) {
    // Damage is thrown, not given as nullopt: Load would take nullopt for an unknown id and save a
    // new player over the record.
    throw Refused(fmt::format("a stored player is damaged: {}", error.what()), Ack::Fault);
  }
}

bool PlayerStore::Exists(const std::string& userId) {
  return !database.Select("SELECT 1 FROM players WHERE id = ?", {userId}).empty();
}

Player PlayerStore::Load(const std::string& userId) {
  if (auto player = Find(userId)) return std::move(*player);
  Player player = newPlayer;
  player.profile.userId = userId;
  FillSlots(player.profile.bagDetails);
  player.profile.userName = fmt::format("{}{}", UIConstants::GuestPrefix, random.Range(1000, 10000));
  Save(player);
  return player;
}

// The row's key is profile.userId, and held_stake comes from the same player, so column and record
// stay equal.
void PlayerStore::Save(const Player& player) {
  ++recordsHandled;
  database.Write(
      "INSERT INTO players VALUES (?1, ?2, ?3) ON CONFLICT (id) DO UPDATE SET held_stake = ?2, record = ?3",
      {player.profile.userId, player.heldStake, player.ToText()});
}

void PlayerStore::Delete(const std::string& userId) {
  database.Write("DELETE FROM players WHERE id = ?", {userId});
}

Player PlayerStore::Edit(const std::string& userId, const std::function<void(Player&)>& edit) {
  Player player = Load(userId);
  // If edit throws, Save is not reached and the stored record stays as Load left it.
  edit(player);
  Save(player);
  return player;
}

void PlayerStore::RefundStakes() {
  for (const std::string& userId : database.Select("SELECT id FROM players WHERE held_stake > 0")) {
    // RefundStake zeroes heldStake, so the saved row no longer matches the query. A damaged record
    // is logged and the rest go on.
    try {
      Edit(userId, &Player::RefundStake);
    } catch (const Refused& damage) {
      base::log::Error("Cannot refund a stake: {}", damage.what());
    }
  }
}

}  // namespace server
