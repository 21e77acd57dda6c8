#pragma once

#include "core/records/user_details.h"
#include "server/content/bot_roster.h"
#include "server/game/scoreboard.h"
#include "wire/value.h"

// The longer messages of a match.
namespace server {

// Adds what a client needs to know of itself, and of its opponent, once they are paired.
void DescribeSelf(wire::Object& message, Side side, const UserDetails& profile);
void DescribeOpponent(wire::Object& message, Side side, const UserDetails& profile);

// The opponent as `viewer` is to see him: in one of the spare kits if both wear the same shirt.
UserDetails DressedAgainst(UserDetails opponent, const UserDetails& viewer,
                           const std::vector<BotRoster::Kit>& spareKits);

wire::Object DescribeEnd(Side winner, const Scoreboard& scoreboard);

}  // namespace server
