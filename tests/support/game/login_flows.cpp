#include "support/game/login_flows.h"

#include "core/records/player_prefs_constant.h"
#include "core/scenes/game_scene_manager.h"
#include "core/session/data_manager.h"
#include "core/session/game_mode_data.h"
#include "engine/preferences.h"
#include "net/session/ui_login.h"

void ReachHomeAsNewPlayer(GameDriver& game, std::string_view name) {
  game.Tap("nameInput");
  game.Type(name);
  game.Tap("saveNameButton");
  WaitForHome(game);
}

void SignUp(GameDriver& game, const std::function<void(server::Player&)>& edit) {
  engine::prefs::SetString(PlayerPrefsConstant::GuestUserID, kKnownUserId);
  game.Server()->EditPlayer(kKnownUserId, [&](server::Player& player) {
    player.profile.isNewPlayer = false;
    player.profile.userName = "Robin";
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
