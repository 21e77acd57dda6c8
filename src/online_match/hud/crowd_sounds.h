#pragma once

#include "match/shot_result.h"

// Lets the crowd, which is on the local player's side, react to a shot. `isMyTurn`: whether he took it.
void PlayCrowdSound(SHOT_RESULT result, bool isMyTurn);
