/*
 * Reports how a match ended and what the player did on the result screen. Most events read room,
 * players, goals and balances from the session's globals, so they must be sent before those are
 * reset for another match. The forfeit and rematch events take their details from the caller
 * instead.
 */
#include "ads_analytics/analytics/game_end_events.h"

#include "ads_analytics/analytics/currency_events.h"
#include "ads_analytics/analytics/firebase_helper.h"
#include "ads_analytics/analytics/match_events.h"
#include "ads_analytics/analytics/params_constant.h"
#include "core/records/ui_constants.h"
#include "core/session/data_manager.h"
#include "core/session/last_match.h"

using namespace ParamsConstant;
using namespace DataManager;

namespace FirebaseUtils {

void CheckGameEndedEvent(int result) {
  // A zero or negative result counts as not won.
  const bool won = result > 0;
  FirebaseHelper::CreateEvent("game_ended_event")
      .AddParam(ROOM_NAME, UIData::roomName)
      .AddParam(USER_WON, won)
      .AddParam(USER_ID, UIData::user_id)
      .AddParam(OPP_ID, UIData::OUserId)
      .AddParam(SCORE[0], GamePlayData::PlayerTotalGoals)
      .AddParam(SCORE[1], GamePlayData::OpponentTotalGoals)
      .AddParam(GAME_END_TURN_COUNT, LastMatch::turnCount)
      .AddParam(BACKEND_PLAYER_ARRAY, ScoreList(GamePlayData::playerGoals))
      .AddParam(BACKEND_OPPOSITION_ARRAY, ScoreList(GamePlayData::opponentGoals))
      .AddParam(BAG_RECEIVED, won && UIData::playerDetails.bagDetails.bagsCount < UIConstants::TOTAL_BAG_SLOT)
      .Log();
}

void CoinChangeGameEnd(int result) {
  // The amount is the stake and not the prize: reports set it against the entry fee.
  if (result > 0)
    CoinChangeEvent(CoinFlow::Credit, "match_win", EntryAt(UIConstants::tierCost, UIData::tierNumber));
}

void CheckXPIncreased(int xp) { FirebaseHelper::CreateEvent("xp_event").AddParam(XP_EVENT_PARAM, xp).Log(); }

void GameForfeitEvent(int userScore, int oppScore, std::string_view oppID, std::string_view userID,
                      std::string_view roomName) {
  // Scores are sent as text here, unlike the numbers in the game-ended event, so the two cannot be
  // compared by type. The keys are picked by index and depend on the order of GAME_FORFEIT_EVENT.
  FirebaseHelper::CreateEvent("game_forfeit_event")
      .AddParam(GAME_FORFEIT_EVENT[0], std::to_string(userScore))
      .AddParam(GAME_FORFEIT_EVENT[1], std::to_string(oppScore))
      .AddParam(GAME_FORFEIT_EVENT[2], oppID)
      .AddParam(GAME_FORFEIT_EVENT[3], userID)
      .AddParam(GAME_FORFEIT_EVENT[4], roomName)
      .Log();
}

// The chat is identified by its number, not by its text.
void GameEndChatCommunication(int chatType) {
  FirebaseHelper::CreateEvent("gameend_chat_event")
      .AddParam(USER_ID, UIData::user_id)
      .AddParam(OPP_ID, UIData::OUserId)
      .AddParam(CHAT_NAME, chatType)
      .Log();
}

void GameEndAddFriend() {
  FirebaseHelper::CreateEvent("gameend_add_friend_event")
      .AddParam(ROOM_NAME, UIData::roomName)
      .AddParam(USER_ID, UIData::user_id)
      .AddParam(OPP_ID, UIData::OUserId)
      .Log();
}

void RematchSendRequest(std::string_view userId, std::string_view userName, int action) {
  FirebaseHelper::CreateEvent("rematch_request_send_event")
      .AddParam(OPP_ID, userId)
      .AddParam(OPP_USERNAME, userName)
      .AddParam(OPPONENT_FINAL_ACTION, action)
      .Log();
}

}  // namespace FirebaseUtils

namespace FirebaseUtilsUI::GameEndEvents {

void RematchButtonClicked() {
  // The option sent is fixed to the first entry of REMATCH_PARAMS.
  FirebaseHelper::CreateEvent("rematch_button_clicked_event")
      .AddParam(GAME_END_OPTION_CLICKED, REMATCH_PARAMS[0])
      .Log();
}

// Level and balances are read from the session, so the new level must be stored there before this
// is called.
void LevelUpEvent() {
  const UserDetails& player = UIData::playerDetails;
  FirebaseHelper::CreateEvent("level_up_event")
      .AddParam(LEVEL, player.level)
      .AddParam(PLAYER_TOTAL_GAMES_PLAYED, player.totalMatchPlayed)
      .AddParam(CURR_COIN, player.currentCoins)
      .AddParam(CURR_GEM, player.cash)
      .Log();
}

}  // namespace FirebaseUtilsUI::GameEndEvents
