/*
 * Handles the small exchanges around a match: the offer of game modes, the way home and the end of
 * a match. Only the game mode reply changes state, replacing GameModeData::activeGameMode; the
 * reply to the end of a match is just logged.
 */
#include "net/requests/match_handlers.h"

#include "core/session/data_manager.h"
#include "core/session/game_mode_data.h"
#include "net/connection/smart_fox_connection.h"
#include "net/requests/envelope.h"

using namespace NetworkConstants;

void GameModeRequestHandler::SendRequest(std::string_view request) {
  if (request != GAME_MODE_INIT) return;
  base::log::Debug("Sending game mode init request");
  SmartFoxConnection::Send(GAME_MODE_INIT, {{USER_ID, DataManager::UIData::playerDetails.userId}});
}

void GameModeResponseHandler::ReceiveResponse(const wire::Object& data, std::string_view response) {
  if (response != GAME_MODE_INIT) return;
  std::vector<int> offer = data.GetInts(ACTIVE_GAME_MODE);
  // The whole list is checked before it is stored, so one bad value keeps the old offer: 1, 0, -1
  // passes, but 1, 2 does not. An empty list passes and replaces the offer.
  for (const int factor : offer) Envelope::RequireInRange(ACTIVE_GAME_MODE, factor, -1, 1);
  base::log::Debug("{} game mode data", fmt::join(offer, ","));
  GameModeData::activeGameMode = std::move(offer);
}

void ReLoginLobbyRequestHandler::SendRequest(std::string_view request) {
  // Outside the gameplay zone nothing is sent.
  if (request == GO_HOME && SmartFoxConnection::IsConfiguredFor(SFSCustom::GAMEPLAY_ZONE)) {
    SmartFoxConnection::SendToRoom(GO_HOME);
  }
}

void GameEndRequestHandler::SendRequest(std::string_view request) {
  if (request != SEND_REQUEST_FROM_BOT) return base::log::Error("Unidentified Request Provided");
  Envelope::Send(request, GAME_END_OPERATION, request);
}

void GameEndResponseHandler::ReceiveResponse(const wire::Object&, std::string_view response) {
  if (response == SEND_REQUEST_FROM_BOT) base::log::Debug("It is working");
}
