#pragma once

#include "practice/session/practice_mode_manager.h"
#include "support/game/football.h"

// Plays practice with real taps and swipes.

PracticeMode::PracticeModeManager& Practice();
// Stores progress at the level with this place in the list, from 1. Call it before the scene loads.
void StartAtLevel(int level);
// Until the level's props stand and its curtain is up.
void WaitForLevel(GameDriver& game);

// Shoots, and waits until the next shot is prepared or the level is over.
void PlayShot(GameDriver& game, const Shot& shot);
// The swipe that the game's own rules give the best chance of counting, as the pitch is now.
Shot FindBestShot(GameDriver& game);
inline constexpr Shot kWideShot{.aim = {3.7f, 1}};

// Both play until the level's result popup is up, sitting out any ad. The first says whether it was won.
bool TryToWinLevel(GameDriver& game);
void LoseLevel(GameDriver& game);

void WatchRewardedAd(GameDriver& game);
