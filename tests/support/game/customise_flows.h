#pragma once

#include <string_view>

#include "support/game/game_driver.h"

// Swipes the styles page's row of items, a tile at a time towards the named one, until it can be tapped.
void BringIntoView(GameDriver& game, std::string_view tile);
