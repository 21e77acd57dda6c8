#pragma once

#include "base/ref.h"
#include "core/records/protocol/sfs_custom.h"
#include "engine/routine.h"
#include "support/game/driven_server.h"
#include "support/game/game_driver.h"
#include "wire/client.h"

// A second person, who is paired with the player and then does nothing. One who never loads the match never
// says that he is ready.
class Bystander : public base::Tracked {
 public:
  explicit Bystander(GameDriver& game, bool loads = true)
      : client(wire::Client::Connect(game.Server().Connect(), SFSCustom::GAMEPLAY_ZONE)) {
    client->onConnection.Add(this, [this] { client->Login(""); });
    client->onLogin.Add(this, [this] {
      client->Send("join_room", {{"user_id", "bob"}, {"gid", "tier1"}, {"sgm", std::vector{1, 0, 0}}});
    });
    client->onRoomJoin.Add(this, [this] { client->SendToRoom("player_joined", {{"user_id", "bob"}}); });
    client->onExtensionResponse.Add(this, [this, loads](const wire::Extension& message) {
      if (loads && message.command == "opponent_joined") client->SendToRoom("ready", {});
    });
    engine::Every(this, 0, 0.05f, [this] { client->ProcessEvents(); });
  }

  const std::shared_ptr<wire::Client> client;
};
