#pragma once

#include "server/services.h"
#include "wire/value.h"

namespace server {

// How a match ended for one player.
struct Result {
  enum Kind { kWon, kLost, kForfeited };

  Kind kind = kLost;
  int opponentRating = 0;
};

// What a result earned beyond what the profile shows.
struct Payout {
  int levelUpGems = 0;
  int medals = 0;
};

// Uses up the player's stake and gives him all that the result earns.
Payout Settle(Player& player, const Result& result, const Tier& tier, const Services& services);

// The reply that brings a client's profile up to date after its match.
wire::Object DescribePayout(const Payout& payout, const UserDetails& profile);

}  // namespace server
