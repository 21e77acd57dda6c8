#pragma once

#include <vector>

#include "base/math.h"
#include "core/records/protocol/match_protocol.h"

// The game modes on offer, and the one being played.
namespace GameModeData {

// By mode: 1 offered, -1 shown locked, 0 not shown. Empty until the server has said.
inline std::vector<int> activeGameMode;
inline GameModes currentGameMode = GameModes::CLASSIC;
inline std::vector<Vec2> bullsEyePosList;  // The targets of the current turn.

}  // namespace GameModeData
