/*
 * Logs the steps of the search for an opponent: tier chosen, search started, opponent found, entry
 * fee taken, search cancelled. Apart from the game mode, the functions take no arguments and read
 * UIData and GamePlayData when called. The tier, the room and the opponent's details must
 * therefore be filled in before the event that reports them.
 */
#include "ads_analytics/analytics/matchmaking_events.h"

#include "ads_analytics/analytics/currency_events.h"
#include "ads_analytics/analytics/firebase_helper.h"
#include "ads_analytics/analytics/params_constant.h"
#include "core/records/constants.h"
#include "core/session/data_manager.h"

namespace FirebaseUtils {

using namespace ParamsConstant;
using namespace DataManager;

void MatchmakingTier() {
  // `tierNumber` is a position in the TIER table, so 2 is reported as "Brazil".
  FirebaseHelper::CreateEvent("game_tier_selected_event")
      .AddParam(SELECTED_TIER_NAME, EntryAt(TIER, UIData::tierNumber))
      .AddParam(USER_ID, UIData::user_id)
      .Log();
}

void UserMatchingStartedEvent() {
  FirebaseHelper::CreateEvent("user_matching_started_event").AddParam(USER_ID, UIData::user_id).Log();
}

void UserMatchingFoundEvent(int gameMode) {
  const UserDetails& player = UIData::playerDetails;
  const UserDetails& opponent = UIData::opponentDetails;
  // The player's total is sent with one added and the opponent's as stored: with 41 on both sides,
  // 42 and 41 are sent. Widening to 64 bits first keeps the addition from overflowing.
  FirebaseHelper::CreateEvent("user_match_found_event")
      .AddParam(USER_ID, UIData::user_id)
      .AddParam(OPP_ID, UIData::OUserId)
      .AddParam(ROOM_NAME, UIData::roomName)
      .AddParam(OPPONENT_TYPE, GamePlayData::IsBotGame ? "Bot" : "Real")
      .AddParam(PLAYER_ELO_RATING, player.rankingForMatchMaking)
      .AddParam(OPPONENT_ELO_RATING, opponent.rankingForMatchMaking)
      .AddParam(PLAYER_TOTAL_GAMES_PLAYED, std::int64_t{player.totalMatchPlayed} + 1)
      .AddParam(OPPONENT_TOTAL_GAMES_PLAYED, opponent.totalMatchPlayed)
      .AddParam(SKILLLEVEL[0], player.level)
      .AddParam(SKILLLEVEL[1], opponent.level)
      .AddParam(TIER_ID, UIData::tierNumber)
      .AddParam(EXPERIMENT_NAME, UIData::AB_TEST_EXPERIMENT_NAME)
      .AddParam(TEST_GROUP_NAME, UIData::AB_TEST_GROUP_NAME)
      .AddParam(TEST_GROUP_VALUE, UIData::PLAYER_AB_TESTING_GROUP_ID)
      .AddParam(CHALLENGE_OR_PLAY, UIData::isFriendlyMatch)
      .AddParam(MATCH_TYPE, gameMode)
      .Log();
}

void CoinChangeZureVodor() {
  // The amount is found with the same `tierNumber` that names the tier, so a change of tier before
  // this call changes the reported fee.
  CoinChangeEvent(CoinFlow::Debit, "MatchMaking", EntryAt(Constants::TIER_COST, UIData::tierNumber));
}

void CancelledMatchmaking() {
  // The stored total goes out unchanged here, one less than UserMatchingFoundEvent would report
  // for the same player.
  FirebaseHelper::CreateEvent("match_cancel_button_event")
      .AddParam(USER_ID, UIData::user_id)
      .AddParam(PLAYER_TOTAL_GAMES_PLAYED, UIData::playerDetails.totalMatchPlayed)
      .AddParam(TIER_NUMBER, UIData::tierNumber)
      .Log();
}

}  // namespace FirebaseUtils
