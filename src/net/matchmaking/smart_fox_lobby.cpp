/*
 * Drives the search for an opponent as a chain of network events, where the handler of one step
 * starts the next: leave the lobby zone if logged in there, connect to the game zone, log in, join
 * a room, announce the player, wait for the pairing. The client in `sfs` is what all the steps
 * share, and OnUpdate has it process its events. Listeners are cleared whenever a client changes
 * hands, so that one stage does not react to what is meant for another. The chain ends either in
 * OnOpponentJoined or in ReturnHome.
 */
#include "net/matchmaking/smart_fox_lobby.h"

#include "ads_analytics/analytics/matchmaking_events.h"
#include "base/log.h"
#include "core/cache/user_local_data_util.h"
#include "core/records/protocol/match_keys.h"
#include "core/records/protocol/match_protocol.h"
#include "core/records/protocol/network_constants.h"
#include "core/records/protocol/sfs_custom.h"
#include "core/scenes/game_scene_manager.h"
#include "core/session/data_manager.h"
#include "net/connection/data_smartfox.h"
#include "net/connection/smart_fox_connection.h"
#include "net/matchmaking/matchmaking_messages.h"
#include "net/requests/envelope.h"
#include "net/requests/request_handler_manager.h"
#include "net/session/ui_login.h"
#include "online_match/matchmaking/matchmaking_canvas_manager.h"
#include "ui/sound/sound.h"
#include "wire/client.h"

REGISTER_BEHAVIOUR(MatchMaking::SmartFoxLobby);

namespace MatchMaking {

using namespace NetworkConstants;
namespace UIData = DataManager::UIData;

// The failure handlers only close the client; the reference is let go here, on the next update.
// From then on CancelMatchmaking finds no client and goes home without asking.
void SmartFoxLobby::OnUpdate() {
  if (sfs && sfs->IsClosed()) sfs.reset();
  if (sfs) sfs->ProcessEvents();
}

// ---- From the lobby to the game zone

void SmartFoxLobby::OnTierSelect(engine::Ref<CanvasManager> screen) {
  // With this flag set nothing is started, and the screen is not kept either.
  if (SFSCustom::MOCKER_GAME) return;
  canvasManager = std::move(screen);
  // The shared connection may be empty, lost or in another zone, so the test below checks all
  // three before a logout is tried.
  sfs = SmartFoxConnection::Connection();
  // A client that has yet to log in would never hear of a logout.
  const bool isInLobby = sfs && sfs->IsConnected() && sfs->CurrentZone() == SFSCustom::UI_ZONE;
  // Only a client logged in to the lobby zone takes the longer way, through LeaveLobby and
  // OnLogout. One connected to some other zone goes straight to the new connection.
  isInLobby ? LeaveLobby() : ConnectToGameZone();
}

// The lobby's own listeners go first, so that they do not act on this logout. OnLogout has to be
// added after that clearing, which would otherwise remove it as well.
void SmartFoxLobby::LeaveLobby() {
  sfs->RemoveAllEventListeners();
  // The request travels on the lobby connection in the player's name, so it has to go out before
  // the logout.
  if (GameSceneManager::IsIn(GameSceneManager::Scenes::MATCH_MAKING)) {
    RequestHandlerManager::SendRequest(UPDATE_BUSY_STATUS_BY_ID);
  }
  UILogin::Instance()->Logout();
  sfs->onLogout.Add(this, &SmartFoxLobby::OnLogout);
}

void SmartFoxLobby::OnLogout() {
  base::log::Debug("Logout successfull, Connecting to gameplay zone");
  ConnectToGameZone();
}

// Replaces `sfs` with a new client and listens for the outcome of connecting and logging in only.
// The listeners for rooms and extension replies follow in OnLogin. The new client is not the
// shared connection yet: OnConnection makes it so.
void SmartFoxLobby::ConnectToGameZone() {
  sfs = SmartFoxConnection::Open(SFSCustom::GAMEPLAY_ZONE);
  sfs->onConnection.Add(this, &SmartFoxLobby::OnConnection);
  sfs->onLogin.Add(this, &SmartFoxLobby::OnLogin);
  sfs->onLoginError.Add(this, &SmartFoxLobby::OnLoginError);
  sfs->onConnectionLost.Add(this, &SmartFoxLobby::OnConnectionLost);
}

// A client that fails to connect is closed and never becomes the shared connection.
void SmartFoxLobby::OnConnection(bool success) {
  if (!success) {
    sfs->Close();
    return base::log::Warning("Connection failed; is the server running at all?");
  }
  // Shared before the login, so that requests sent through SmartFoxConnection use the game zone's
  // client from here on.
  SmartFoxConnection::SetConnection(sfs);
  base::log::Debug("Login request to gameplay zone sent.");
  sfs->Login(DataSmartfox::playerName);
}

void SmartFoxLobby::OnLoginError(const std::string& message) {
  sfs->Close();
  base::log::Warning("Login failed: {}", message);
}

// Clearing the listeners keeps a lost client from driving the search any further. A connection
// closed on purpose gives the manual reason and is not worth a warning.
void SmartFoxLobby::OnConnectionLost(const std::string& reason) {
  sfs->RemoveAllEventListeners();
  if (reason != wire::Client::kManualReason) base::log::Warning("Connection was lost; reason is: {}", reason);
}

// ---- From the login to the pairing

void SmartFoxLobby::OnLogin() {
  base::log::Debug("login successfull");
  // These are in place before the join request below goes out, so that its answer, and a pairing
  // soon after it, find their handlers.
  sfs->onExtensionResponse.Add(this, &SmartFoxLobby::OnExtensionResponse);
  sfs->onRoomJoin.Add(this, &SmartFoxLobby::OnRoomJoin);
  sfs->onRoomJoinError.Add(this,
                           [](const std::string& why) { base::log::Warning("Room join failed: {}", why); });
  sfs->onUserEnterRoom.Add(
      this, [](const wire::User& user) { base::log::Debug("{} entered the room", user.name); });
  sfs->onUserExitRoom.Add(this, [](const wire::User& user) { base::log::Debug("{} left", user.name); });

  const bool isFriendly = UIData::isFriendlyMatch;
  // A tier match is against nobody's stand-in, whatever friendly match came before it.
  if (!isFriendly) UIData::isAsyncBotMatch = false;
  base::log::Debug("{}",
                   isFriendly ? "Send friendly join room request called" : "Send Join room request called");
  sfs->SendToRoom(JOIN_ROOM, isFriendly ? FriendlyJoinRequest() : TierJoinRequest());
}

void SmartFoxLobby::OnRoomJoin(const wire::Room&) {
  base::log::Debug("On room join called");
  // Kept before PLAYER_JOINED is sent, because OnOpponentJoined hands this number to StorePairing
  // when it reads the pairing that may follow.
  myPlayerID = sfs->MySelf().playerId;
  base::log::Debug("Sending SendPlayerJoined");
  sfs->SendToRoom(PLAYER_JOINED, {{USER_ID, UIData::user_id}, {Tags::TIER, UIData::tierNumber}});
}

// Sorts the game zone's replies by command and ignores the rest. A CANCEL_MATCHMAKING reply whose
// status is false also matches no branch, so a refused cancellation leaves the search as it is. A
// friend who stays away sends the player home through ReturnHome directly, which does not count as
// a cancellation in the analytics.
void SmartFoxLobby::OnExtensionResponse(const wire::Extension& reply) {
  base::log::Debug("Extension Response {} is the cmd, in {}", reply.command, sfs->CurrentZone());
  if (reply.command == OPPONENT_JOINED) {
    base::log::Debug("Case Oponent joined");
    OnOpponentJoined(reply);
  } else if (reply.command == FRIEND_DID_NOT_JOIN) {
    base::log::Debug("Friend did not joined");
    ReturnHome();
  } else if (reply.command == CANCEL_MATCHMAKING && reply.params.GetBool(CANCEL_STATUS)) {
    ForceCancelMatchmaking();
  }
}

void SmartFoxLobby::OnOpponentJoined(const wire::Extension& reply) {
  // First, so that a malformed pairing is dropped while the search can still be cancelled.
  StorePairing(reply.params, myPlayerID);
  // The match client brings its own.
  sfs->RemoveAllEventListeners();
  // The pairing is already stored, so a screen that is gone only misses the announcement.
  if (canvasManager) canvasManager->OpponentFound();
  UserLocalDataUtil::UpdateCurrencyAndMatchesForUser();
}

// ---- Back to the lobby

void SmartFoxLobby::CancelMatchmaking() {
  // Without a connected client no answer could come, so the player goes home at once. Otherwise
  // only the question is sent, and he stays until OnExtensionResponse reads a CANCEL_MATCHMAKING
  // reply with a true status.
  if (!sfs || !sfs->IsConnected()) return ForceCancelMatchmaking();
  sfs->Send(CANCEL_MATCHMAKING, {{USER_ID, UIData::user_id}});
}

void SmartFoxLobby::ForceCancelMatchmaking() {
  ReturnHome();
  FirebaseUtils::CancelledMatchmaking();
}

void SmartFoxLobby::ReturnHome() {
  // Let go first, so that OnUpdate stops processing the game zone's events while the lobby
  // connection is being set up.
  sfs.reset();
  // The lobby's new client closes ours, however far that had got.
  UILogin::Instance()->AttemptConnection();
  Sound::Stop(AudioConstants::START_SHUFFLE);
  Sound::Stop(AudioConstants::LOOP_SHUFFLE);
  GameSceneManager::Instance()->LoadZureVodor();
}

// Goes through the shared connection and not through `sfs`, so it reaches the game zone only after
// OnConnection has shared that client.
void SmartFoxLobby::UpdateData() {
  base::log::Debug("update data");
  Envelope::Send(UPDATE_DATA, USER_OPERATION, UPDATE_USER_DETAILS,
                 {{SFSCustom::JSON, base::PrintJson(base::ToJson(UIData::playerDetails))}});
}

}  // namespace MatchMaking
