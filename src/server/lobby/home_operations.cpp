/*
 * Answers the home screen from the loaded catalogues, the sender's stored level and the live
 * player counts, and saves nothing.
 */
#include "core/records/byte_converter.h"
#include "server/game/game_zone.h"
#include "server/lobby/lobby_zone.h"
#include "server/lobby/operations.h"

namespace server {
namespace {

using namespace NetworkConstants;

constexpr int kModeOffered = 1, kModeLocked = -1;

}  // namespace

Reply ReadCustomisations(const Request& request) {
  return wire::Object{{SFSCustom::JSON, request.services.catalogues.customisation}};
}

Reply GetGameModes(const Request& request) {
  const int level = request.Sender().profile.level;
  std::vector<int> modes;
  // The answer has one entry for each unlock level, in the same order, so the position tells the
  // mode. Level 5 against levels 1, 5 and 8 gives 1, 1, -1.
  for (const int unlockLevel : request.services.content.matches.modeUnlockLevels) {
    modes.push_back(level >= unlockLevel ? kModeOffered : kModeLocked);
  }
  return wire::Object{{ACTIVE_GAME_MODE, modes}};
}

// A tier counts those who play in it, and the player who is looking at it.
Reply CountOnlinePlayers(const Request& request) {
  // This vector is the function's own, so adding the viewer leaves the game zone's counts alone.
  std::vector<int> byTier = request.game.PlayersByTier();
  for (int& count : byTier) ++count;
  return wire::Object{{PLAYERS_COUNT_IN_UI_ZONE, request.lobby.PlayerCount()},
                      {PLAYERS_COUNT_STRING_IN_GAME_PLAY_ZONE, byTier}};
}

}  // namespace server
