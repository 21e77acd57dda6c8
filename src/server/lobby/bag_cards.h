#pragma once

#include <vector>

#include "server/services.h"

namespace server {

// Draws the cards of a bag and pays them into the player's account: coins first, then the bag's other cards
// from the drop table of its kind and tier. No card is for what the player can no longer use, and no two are
// for the same thing, gems apart.
std::vector<CardDetailsContent> RollAndPay(const BagDetailsContent& bag, const BagKind& kind, Player& player,
                                           const Services& services);

}  // namespace server
