#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/records/user_details.h"
#include "server/players/social.h"
#include "server/progression/progress.h"

namespace server {

// A stored player: the profile that his client gets, and what only the server needs.
struct Player {
  static constexpr int kConsumableKinds = 12;

  UserDetails profile;
  std::array<int, kConsumableKinds> consumables{};  // How many he owns, by ShotType number.
  int medals = 0;
  // Taken from his coins for a match that has no result yet.
  int heldStake = 0;
  // The most that he may still claim as the last match's bonus.
  int bonusLimit = 0;
  std::string lastOpponent;  // Empty after a match against a bot.
  std::vector<std::string> friends;
  std::vector<std::string> friendRequestsFrom;
  std::vector<std::string> friendRequestsTo;  // Sent, and perhaps since answered.
  Social social;
  // One of the bots of the roster, kept as a player so that he can be befriended, who accepts at once.
  bool isBot = false;
  std::string pushToken;
  std::int64_t lastBagSkip = 0;  // When a rewarded ad last cut a bag's wait, in Unix milliseconds.
  Progress progress;

  void Earn(std::int64_t coins) {
    profile.currentCoins += coins;
    profile.totalCoins += coins;
  }
  void HoldStake(int coins) {
    profile.currentCoins -= coins;
    heldStake += coins;
  }
  void RefundStake() { profile.currentCoins += std::exchange(heldStake, 0); }

  // The profile as replies carry it.
  base::Bytes PackedProfile() const;
  std::string ToText() const;
  // Throws base::JsonError.
  static Player FromText(std::string_view text);

  RECORD_FIELDS(profile, consumables, medals, heldStake, bonusLimit, lastOpponent, friends,
                friendRequestsFrom, friendRequestsTo, social, isBot, pushToken, lastBagSkip, progress)
};

}  // namespace server
