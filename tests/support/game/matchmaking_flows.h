#pragma once

#include "core/records/protocol/match_protocol.h"
#include "support/game/game_driver.h"

// The way from the home screen into a match, by taps and swipes. Each step starts where the one before ends.

// Taps Play, unless the tiers are on show already.
void OpenTiers(GameDriver& game);
// Leaves only this mode ticked. Below the level that brings the modes' button, it must be CLASSIC.
void ChooseMode(GameDriver& game, GameModes mode);
void SwipeToTier(GameDriver& game, int tier);
// Ends as the search begins.
void StartSearch(GameDriver& game, int tier = 1);
// Ends when the match scene has loaded.
void WaitForMatch(GameDriver& game);

// All of the above.
void EnterMatch(GameDriver& game, int tier = 1, GameModes mode = GameModes::CLASSIC);
