#pragma once

#include "support/game/game_driver.h"

// Where a patient player goes, from wherever the game is and whatever comes up on the way, by taps and the
// back key alone. Each throws when there is no getting there.
namespace errands {

// Ends signed in, with no popup open and none waiting.
void GoHome(GameDriver& game);

// These start at home. Without the coins or the lives, they end at the offer of more.
void GoSearching(GameDriver& game);
void GoPractising(GameDriver& game);
// Opens a bag of this type with one card of every kind, as a reward hands it over.
void GoOpeningABag(GameDriver& game, int bagType);

}  // namespace errands
