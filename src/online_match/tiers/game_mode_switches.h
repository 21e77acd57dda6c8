#pragma once

#include <vector>

// The player's ticks beside the game modes, which outlive the run. A mode that was never touched is ticked.
namespace GameModeSwitches {

bool IsTicked(int mode);
void SetTicked(int mode, bool ticked);
// In the order of the modes.
std::vector<int> Ticked();
// Those that are ticked and that the server offers.
std::vector<int> Playable();

}  // namespace GameModeSwitches
