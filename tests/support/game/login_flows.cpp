/*
 * Brings a game from its start to the home screen, either through the name entry or as a player
 * put on the server beforehand. Both ways end in WaitForHome, which holds until the scene, the
 * lobby and the game mode are all ready.
 */
#include "support/game/login_flows.h"

#include "core/records/player_prefs_constant.h"
#include "core/scenes/game_scene_manager.h"
#include "core/session/data_manager.h"
#include "core/session/game_mode_data.h"
#include "engine/preferences.h"
#include "net/session/ui_login.h"
#include "support/server_process.h"

void ReachHomeAsNewPlayer(GameDriver& game, std::string_view name) {
  game.Tap("nameInput");
  game.Type(name);
  game.Tap("saveNameButton");
  WaitForHome(game);
}

std::string ReachHomeAsNewPlayerOverTcp(const base::Path& gameData, const base::Path& serverData,
                                        std::string_view name, const std::function<void(GameDriver&)>& then) {
  // The game plays in a child process, which leaves the id for this one.
  const base::Path idFile = gameData / "signed_in_as.txt";
  const ServerProcess server(serverData);
  RunInOwnProcess([&] {
    GameDriver game({.dataFolder = gameData, .serverAddress = server.Address()});
    ReachHomeAsNewPlayer(game, name);
    // The child's statics never reach the parent's memory, so the id travels by file, written
    // before `then` can fail.
    base::WriteFile(idFile, DataManager::UIData::user_id);
    then(game);
  });
  // Throws if there is no file, as when the child never got home.
  return base::ReadFile(idFile).value();
}

void SignUp(GameDriver& game, const std::function<void(server::Player&)>& edit) {
  // The id stored here and the one edited on the server must match, or the prepared player would
  // not be the one who signs in.
  engine::prefs::SetString(PlayerPrefsConstant::GuestUserID, kKnownUserId);
  game.Server()->EditPlayer(kKnownUserId, [&](server::Player& player) {
    player.profile.isNewPlayer = false;
    player.profile.userName = "Robin";
    // Runs last, so it can override the name and the flag above. An empty function is skipped, as
    // calling one throws.
    if (edit) edit(player);
  });
}

void ReachHome(GameDriver& game, const std::function<void(server::Player&)>& edit) {
  SignUp(game, edit);
  WaitForHome(game);
}

void WaitForHome(GameDriver& game) {
  game.WaitUntil([] {
    return GameSceneManager::IsIn(GameSceneManager::Scenes::GAME_START) &&
           !GameSceneManager::Instance()->IsSwitching() && UILogin::Instance()->IsInLobby() &&
           !GameModeData::activeGameMode.empty();
  });
}

UserDetails ProfileOnServer(GameDriver& game) {
  return game.Server()->FindPlayer(DataManager::UIData::user_id).value().profile;
}
