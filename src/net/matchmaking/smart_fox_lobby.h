#pragma once

#include <memory>
#include <string>

#include "core/utils/singleton.h"

namespace wire {
class Client;
struct Extension;
struct Room;
struct User;
}  // namespace wire

namespace MatchMaking {

class CanvasManager;

// Takes the player from the lobby zone to a seat opposite an opponent, or back to the lobby.
//
// Failures on the way are only logged: the screen's queue timer ends an attempt that gets nowhere.
class SmartFoxLobby final : public Singleton<SmartFoxLobby> {
 public:
  // Starts the search for the tier or the friend named in the session. `screen` is told of the pairing.
  void OnTierSelect(engine::Ref<CanvasManager> screen);
  // Asks the server, which refuses once the player has been paired.
  void CancelMatchmaking();
  // Goes home without asking.
  void ForceCancelMatchmaking();
  // Sends the whole profile to the game zone.
  void UpdateData();

 private:
  void OnUpdate() override;

  void LeaveLobby();
  void OnLogout();
  void ConnectToGameZone();
  void OnConnection(bool success);
  void OnLogin();
  void OnLoginError(const std::string& message);
  void OnRoomJoin(const wire::Room& room);
  void OnConnectionLost(const std::string& reason);
  void OnExtensionResponse(const wire::Extension& reply);
  void OnOpponentJoined(const wire::Extension& reply);
  void ReturnHome();

  engine::Ref<CanvasManager> canvasManager;
  std::shared_ptr<wire::Client> sfs;
  int myPlayerID = 0;
};

}  // namespace MatchMaking
