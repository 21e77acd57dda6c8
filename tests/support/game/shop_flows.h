#pragma once

#include <string_view>

#include "support/game/game_driver.h"

// Scrolls the shop until the offer can be tapped: down, and back a little when it has passed under the top.
void ScrollShopTo(GameDriver& game, std::string_view offer);
