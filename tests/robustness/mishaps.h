#pragma once

#include "base/random.h"
#include "support/game/game_driver.h"

// What the world does to a game on a phone: calls and switches to other apps, a bad network, and outside
// services that are late or fail.
namespace mishaps {

// One of them. Trouble with the network and the services lasts until another mishap, or EndAll, ends it.
void CauseOne(GameDriver& game, base::Random& random);
// Makes some of the services late and some fail.
void UpsetServices(base::Random& random);
void EndAll(GameDriver& game);

}  // namespace mishaps
