#include "online_match/tiers/game_mode_switches.h"

#include "core/records/player_prefs_constant.h"
#include "core/session/game_mode_data.h"
#include "engine/preferences.h"

namespace GameModeSwitches {

// The keys go by position alone: the names of the last two are the wrong way round, and saves rely on that.
bool IsTicked(int mode) { return engine::prefs::GetInt(PlayerPrefsConstant::GAME_MODES.at(mode), 1) == 1; }

void SetTicked(int mode, bool ticked) {
  engine::prefs::SetInt(PlayerPrefsConstant::GAME_MODES.at(mode), ticked);
}

std::vector<int> Ticked() {
  std::vector<int> modes;
  for (int mode = 0; mode < kGameModeCount; ++mode) {
    if (IsTicked(mode)) modes.push_back(mode);
  }
  return modes;
}

std::vector<int> Playable() {
  const std::vector<int>& offer = GameModeData::activeGameMode;
  std::vector<int> modes = Ticked();
  std::erase_if(modes, [&](int mode) { return mode >= std::ssize(offer) || offer[mode] != 1; });
  return modes;
}

}  // namespace GameModeSwitches
