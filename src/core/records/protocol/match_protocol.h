#pragma once

#include "core/records/protocol/match_keys.h"
#include "core/records/protocol/network_constants.h"

// The number of a mode is also its position in the lists of offered and of chosen modes.
enum class GameModes { CLASSIC, BULLS_EYE, TWO_IN_ROW };
inline constexpr int kGameModeCount = 3;

// What a ping's reply says of the two players.
enum class PING_STATUS {
  IDLE,
  OPPONENT_LOW_NETWORK,
  OPPONENT_DISCONNECTED,
  OPPONENT_MINIMISED,
  OPPONENT_CONNECTED,
  PLAYER_CONNECTED,
};

// The names of the game zone, shared by the client and the stand-in server.
namespace NetworkConstants {

// Commands of matchmaking.
inline constexpr char JOIN_ROOM[] = "join_room";
inline constexpr char PLAYER_JOINED[] = "player_joined";
inline constexpr char OPPONENT_JOINED[] = "opponent_joined";
inline constexpr char CANCEL_MATCHMAKING[] = "cancel_matchmaking";
inline constexpr char FRIEND_DID_NOT_JOIN[] = "friend_did_not_join";

// Commands of a match.
inline constexpr char READY[] = "ready";
inline constexpr char START[] = "start";
inline constexpr char SWITCH_TURN[] = "switch_turn";
inline constexpr char STRIKER_RESPONSE[] = "striker_response";
inline constexpr char KEEPER_RESPONSE[] = "keeper_response";
inline constexpr char KEEPER_POS[] = "keeper_pos";
inline constexpr char TIMEOUT[] = "timeout";
inline constexpr char GAME_END[] = "game_end";
inline constexpr char IN_GAME_CHAT[] = "in_game_chat";
inline constexpr char EQUIP_SPECIAL_EFFECT[] = "ess";
inline constexpr char IN_GAME_CONSUMABLE_PURCHASE[] = "igcp";
inline constexpr char APP_PAUSED[] = "app_paused";
inline constexpr char SYNC_TIME[] = "sync_time";
inline constexpr char UPDATE_LEVEL_AND_BAGS[] = "updateLevelAndBags";
inline constexpr char USER_WIN_HISTORY[] = "user_win_history";
inline constexpr char UPDATE_USER_WIN_HISTORY[] = "update_user_win_history";

// Keys of matchmaking.
inline constexpr char GROUP_ID[] = "gid";
inline constexpr char FRIENDLY_GROUP[] = "friendly";  // The "gid" of a friendly match.
inline constexpr char SELECTED_GAME_MODES[] = "sgm";
inline constexpr char CANCEL_STATUS[] = "cancel_status";
inline constexpr char OPPONENT_INDEX[] = "pi";
inline constexpr char IS_BOT_GAME[] = "bG";
inline constexpr char ROOM_NAME[] = "roomName";
inline constexpr char CURRENT_GAME_MODE[] = "cgm";
inline constexpr char FIRST_STRIKER[] = "t";
inline constexpr char SEAT_NAME[] = "player_name";
inline constexpr char IS_SLOW_INTERNET[] = "isG";
inline constexpr char IS_FRIENDLY_MATCH[] = "is_friendly_match";
inline constexpr char IS_FRIEND_BOT_GAME[] = "ifbg";
inline constexpr char IS_ASYNC_BOT_CHALLENGE[] = "iabc";
inline constexpr char AB_TEST_EXPERIMENT[] = "ab_test_experiment_name";

// Keys that describe one of two paired players, and end in his player id. USER_ID is one too.
inline constexpr char PLAYER_NAME[] = "pn";
inline constexpr char PLAYER_IMAGE[] = "pimage";
inline constexpr char STRIKER_COSTUME[] = "sc";
inline constexpr char STRIKER_KIT[] = "sk";
inline constexpr char BALL_ID[] = "bi";
inline constexpr char ATTRIBUTES[] = "at";
inline constexpr char COINS_AFTER_STAKE[] = "cC";
inline constexpr char TOTAL_MATCHES_PLAYED[] = "tmp";
inline constexpr char RANKING[] = "er";
inline constexpr char MATCHES_PLAYED[] = "mp";
inline constexpr char PLAYER_LEVEL[] = "pl";

// Keys of a match, beside those of Tags.
inline constexpr char KEEPER_T_DASH[] = "keeper_t_dash";
inline constexpr char SPECIAL_EFFECT_USED[] = "seu";
inline constexpr char CONSUMABLE_TO_PURCHASE[] = "consumable_to_purchase";
inline constexpr char UPDATED_CONSUMABLES[] = "updated_consumables";
inline constexpr char PING_STATE_PLAYER[] = "ping_state_player";
inline constexpr char PING_STATE_OPPONENT[] = "ping_state_opponent";
inline constexpr char UPDATED_INFO_KEY_WISE[] = "updated_info_key_wise";
inline constexpr char IS_FRIENDLY[] = "is_friendly";
inline constexpr char OPP_LEVEL[] = "opp_level";
inline constexpr char DELTA_CASH[] = "deltaCash";
inline constexpr char MEDALS_EARNED[] = "medals_earned";

}  // namespace NetworkConstants
