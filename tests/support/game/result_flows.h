#pragma once

#include "support/game/game_driver.h"

// The ways through the result screen. Each may start as soon as a match is over, as PlayMatch leaves it.

// Past the last banner and any ad, until the result screen has opened.
void WaitForResult(GameDriver& game);
// The same, and on until the rewards have been shown and a level-up, if any, collected.
void WatchRewards(GameDriver& game);
// Collects a level-up, if any, and taps the home button. Ends once home is shown and its data has arrived.
void GoHomeFromResult(GameDriver& game);
