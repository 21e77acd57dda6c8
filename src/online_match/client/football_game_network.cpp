/*
 * Ties the match client to the scene: it creates the client, wires up the connection and ping
 * events, and processes the connection's events on each update. A dead link at the start, a
 * reported loss and a silent server all end in OnConnectionLost, which restarts the game.
 */
#include "core/app_utils.h"
#include "match/game_manager.h"
#include "net/connection/ping.h"
#include "net/connection/smart_fox_connection.h"
#include "online_match/client/football_game.h"
#include "online_match/hud/canvas_manager.h"
#include "online_match/hud/celebratory_anim.h"
#include "online_match/special_shots/special_shot_manager.h"
#include "ui/sound/audio_constants.h"
#include "wire/client.h"

// Owns the match client, and pumps its connection for as long as the match scene lives.
class FootballGameNetwork final : public engine::Behaviour {
  // Built in place, because the client's command processor holds a reference to it that a move
  // would leave dangling.
  void OnCreate() override { game.emplace(parts); }

  void OnStart() override {
    GameManager& manager = *GameManager::Instance();
    manager.OnLeavingMatch.Add(parts.celebration.Get(), &CelebratoryAnim::StopCelebratoryAnim);
    Ping::Instance()->playerConnected.Add(&manager, &GameManager::SetPlayerConnected);
    Ping::Instance()->opponentConnected.Add(&manager, &GameManager::SetOpponentConnected);

    sfs = SmartFoxConnection::Connection();
    // It may have been lost on the way here, while nobody was listening.
    if (!sfs || !sfs->IsConnected()) return OnConnectionLost();
    // Both ways of noticing a loss are connected before InitGame sends its first message and
    // starts the ping.
    sfs->onConnectionLost.Add(this, &FootballGameNetwork::OnConnectionLost);
    Ping::Instance()->serverSilent.Add(this, &FootballGameNetwork::OnConnectionLost);
    game->InitGame(sfs);
  }

  void OnUpdate() override {
    if (sfs) sfs->ProcessEvents();
  }

  void OnPause(bool paused) override { paused ? game->SendAppPause() : game->SendAppResume(); }

  void OnConnectionLost() {
    // The listeners and the ping go first, so that neither reports the same loss again during the
    // restart. The connection may be null when OnStart comes here.
    if (sfs) sfs->RemoveAllEventListeners();
    Ping::Instance()->EndPing();
    Utils::GameRestartOnConnectionLost();
  }

  GamePlay::FootballGame::SceneParts parts{Field("hud"), Field("specialShots"), Field("celebration")};
  std::optional<GamePlay::FootballGame> game;
  std::shared_ptr<wire::Client> sfs;
};

REGISTER_BEHAVIOUR(FootballGameNetwork);
