#pragma once

#include "support/game/game_driver.h"

// Taps through an opened bag, card by card, until its end lies out with every card, then gives the end's
// cards the time to fade in.
void TapThroughToTheBagsEnd(GameDriver& game);
