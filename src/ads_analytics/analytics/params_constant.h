/*
 * Holds the parameter keys, event names and fixed values that the analytics events are built from.
 * Single words are character arrays, and related words are tables whose positions carry meaning,
 * because callers index them with enum values or game numbers or unpack them in order. Several
 * constants share one text, so a key has to be read together with the name of its event.
 * Everything is a compile-time constant and inline, so the header can be included in many sources
 * without duplicate definitions.
 */
#pragma once

#include <array>
#include <string_view>

// The words of the analytics events. Reports are built on them, so none may be respelt or reordered.
namespace ParamsConstant {

// The view refers to a string literal, so it stays valid for the whole run and may be kept by the
// caller.
constexpr std::string_view GetSuccess(bool successful) { return successful ? "Success" : "Failed"; }

// Keys, event names and values.
inline constexpr char ACTION[] = "action";
inline constexpr char ACTION_DONE[] = "action_done";
// LeaderboardFriendEvent spells "add_from" out as a literal, so a change here would not reach it.
inline constexpr char ADD_FROM[] = "add_from";
inline constexpr char AD_SOURCE[] = "source_of_ad";
inline constexpr char AD_STATUS_PARAM[] = "ad_action_type";
inline constexpr char ANGLE[] = "angle";
inline constexpr char ANIMATION_TYPE[] = "animation_type";
inline constexpr char ANIM_PLAYED[] = "anim_played";
inline constexpr char AUTHENTICATION[] = "authentication";
inline constexpr char AVAILABLE_COUNT[] = "available_count";
inline constexpr char BACKEND_OPPOSITION_ARRAY[] = "backend_opponent_score";
inline constexpr char BACKEND_PLAYER_ARRAY[] = "backend_player_score";
inline constexpr char BAG_RECEIVED[] = "bag_received";
// KickedEvent sends this beside SPEED: this one is the ball's actual speed, the other the figure
// of the speed gauge.
inline constexpr char BALL_ACTUAL_SPEED[] = "ball_actual_speed";
inline constexpr char BALL_ID[] = "ball_id";
// Spelt in the style of the BALL_POSITION table rather than in lower case with underscores. It
// carries the distance from the ball to the goal plane, not the raw z.
inline constexpr char BALL_INITIAL_Z[] = "BallInitialPositionZCoordinate";
inline constexpr char BALL_LEVEL[] = "ball_level";
inline constexpr char BOTTOM_OPTION_NAME[] = "bottom_option_name";
inline constexpr char BOT_COUNT[] = "bot_count";
inline constexpr char BOT_ONLINE_COUNT[] = "bot_online_count";
// Sent by DefendedEvent only on the local player's turn, when the opponent keeps goal.
inline constexpr char BOT_SAVE_RATIO[] = "bot_save_ratio";
inline constexpr char BOT_TOTAL_COUNT[] = "bot_total_count";
inline constexpr char BUTTON_CLICK[] = "button_click";
inline constexpr char BUTTON_NAME[] = "button_name";
inline constexpr char CARDS_LEFT[] = "cards_left";
// The closing underscore is part of the value.
inline constexpr char CARD_CONTENT_[] = "card_content_";
inline constexpr char CAUSE_OF_AD_FAILURE[] = "cause_of_ad_failure";
inline constexpr char CHALLENGE_CLAIMED_NAME[] = "challenge_claimed_name";
inline constexpr char CHALLENGE_COMPLETE_NAME[] = "challenge_complete_name";
inline constexpr char CHALLENGE_INCOMPLETE_COUNT[] = "challenge_incomplete_count";
inline constexpr char CHALLENGE_INCOMPLETE_NAME[] = "challenge_incomplete_name";
inline constexpr char CHALLENGE_INCOMPLETE_PROGRESS[] = "challenge_incomplete_progress";
inline constexpr char CHALLENGE_INCOMPLETE_PROGRESS_OUTOF[] = "challenge_incomplete_progress_outof";
inline constexpr char CHALLENGE_NAME[] = "challenge_name";
// Carries UIData::isFriendlyMatch, so a true value stands for the friendly match.
inline constexpr char CHALLENGE_OR_PLAY[] = "challenge_or_play";
inline constexpr char CHAT_NAME[] = "chat_name";
inline constexpr char CHECKED[] = "checked";
inline constexpr char CLAIMED[] = "claimed";
inline constexpr char CLICK_IN_BAG_COUNT[] = "click_in_bag_count";
inline constexpr char COINS_SPENT[] = "coins_spent";
inline constexpr char COMPLETED[] = "completed";
// InGamePurchaseEvent sends the cost as text and not as a number.
inline constexpr char COST[] = "cost";
inline constexpr char COUNT[] = "count";
// LeagueEvent writes this key, "prev_league", "total_game_played" and "ELO_rating" as literals, so
// the constants and that function have to be kept in step by hand.
inline constexpr char CURRENT_LEAGUE[] = "current_league";
inline constexpr char CURRENT_LEVEL[] = "current_level";
inline constexpr char CURRENT_STYLE[] = "current_style";
inline constexpr char CURRENT_TICK[] = "current_tick";
inline constexpr char CURR_COIN[] = "curr_coin";
inline constexpr char CURR_GEM[] = "curr_gem";
inline constexpr char CURR_SKIN[] = "curr_skin";
// The same text as PLAYER_PARAMS[2]. In a kick event it is the ball's sideways acceleration, in
// the event of the match's start the player's curve level.
inline constexpr char CURVE[] = "curve";
// Takes the value left by SetStrikerCurveDistance and is absent from the opponent's kicks.
inline constexpr char CURVE_DISTANCE[] = "curve_distance";
inline constexpr char CURVE_POINT[] = "curve_point";
inline constexpr char DAY[] = "day";
inline constexpr char DELTA_X[] = "delta_x";
inline constexpr char ELO_RATING[] = "ELO_rating";
inline constexpr char EMOJI_OR_WORD[] = "emoji_or_word";
inline constexpr char ENOUGH_GEM[] = "enough_gem";
inline constexpr char EXPERIMENT_NAME[] = "experiment_name";
inline constexpr char FINAL_SCORE[] = "final_score";
inline constexpr char FLIGHT_TIME[] = "flight_time";
inline constexpr char FOG[] = "fog";
// The four friend keys are also written as literals in LeaderboardFriendEvent, so both places must
// agree.
inline constexpr char FRIEND_ID[] = "friend_id";
inline constexpr char FRIEND_NAME[] = "friend_name";
inline constexpr char FRIEND_RANK[] = "friend_rank";
inline constexpr char FRIEND_SCORE[] = "friend_score";
// OPTION_CLICKED, SETTING_OPTION_CLICKED and LANDING_PAGE_PARAMS[0] have the same text, so only
// the event's name tells these clicks apart.
inline constexpr char GAME_END_OPTION_CLICKED[] = "option_clicked";
inline constexpr char GAME_END_TURN_COUNT[] = "game_end_turn_count";
inline constexpr char GAME_MODE_CLICKED_EVENT[] = "game_mode_clicked_event";
inline constexpr char GAME_MODE_INFO_EVENT[] = "game_mode_info_event";
inline constexpr char GEM_USED[] = "gem_used";
inline constexpr char GIFT_NAME[] = "gift_name";
// This and the next constant are names of events, passed to CreateEvent, and not parameter keys.
inline constexpr char GM_TARGET_LOC_EVENT[] = "gm_target_loc_event";
inline constexpr char GM_TWOROW_EVENT[] = "gm_tworow_event";
inline constexpr char GROUP[] = "group";
inline constexpr char HOVERING_TIER[] = "hovering_tier";
inline constexpr char IS_STRIKER[] = "is_striker";
inline constexpr char ITEM[] = "item";
inline constexpr char KEEPER_POS[] = "keeper_pos";
// KeeperSwipeEvent sends this as well as "draw_time_taken", from two separate arguments, so
// neither stands in for the other.
inline constexpr char KEEPER_SWIPE_DURATION[] = "swipe_duration";
// NETWORK_STATUS_KEY, SPIN_BUTTON_STATUS, STATUS and DEFENDED_STATUS[0] are also "status". In a
// kick event the value is one of the words of DEFEND_STATUS.
inline constexpr char KICKED_EVENT_STATUS[] = "status";
inline constexpr char L1_REMOVE[] = "L1_remove";
inline constexpr char LANDING_PAGE_EVENT[] = "page_landing";
inline constexpr char LATEST_ACCURACY[] = "latest_accuracy";
inline constexpr char LATEST_CURVE[] = "latest_curve";
inline constexpr char LATEST_GOALKEEPING[] = "latest_goalKeeping";
inline constexpr char LATEST_POWER[] = "latest_power";
inline constexpr char LB_NAME[] = "lb_name";
// The rank of the clicked row in the profile event, but the rank that won the prize in the reward
// event.
inline constexpr char LB_RANK[] = "lb_rank";
inline constexpr char LB_SCORE[] = "lb_score";
inline constexpr char LEVEL[] = "level";
inline constexpr char LOCATION[] = "location";
inline constexpr char LOGIN_SAVE[] = "Save";
inline constexpr char LOSE[] = "lose";
// Carries the number of the game mode, such as 1 for bull's-eye, and not its name.
inline constexpr char MATCH_TYPE[] = "match_type";
inline constexpr char MEDAL[] = "medal";
inline constexpr char MEDAL_STATUS[] = "medal_status";
inline constexpr char MISSED[] = "missed";
inline constexpr char MODE_NAME[] = "mode_name";
inline constexpr char MODE_P[] = "practice";
inline constexpr char MULTIPLIER[] = "multiplier";
// The owner of the name depends on the event: an experiment in TestGroupEvent, a suggested friend
// in FirebaseSendSuggestedFriendRequest.
inline constexpr char NAME[] = "name";
inline constexpr char NAME_CHANGE_FROM[] = "name_change_from";
inline constexpr char NAME_CHANGE_TO[] = "name_change_to";
inline constexpr char NAME_IMAGE_EDIT[] = "edit";
inline constexpr char NETWORK_STATUS_KEY[] = "status";
inline constexpr char NEW_BALL[] = "new_ball";
inline constexpr char NEW_ID[] = "new_id";
inline constexpr char NOTSAVE[] = "notsave";
inline constexpr char OFFLINE[] = "offline";
inline constexpr char ONLINE[] = "online";
inline constexpr char OPEN_CLOSE[] = "open";
inline constexpr char OPPONENT_ELO_RATING[] = "opponent_elo_rating";
inline constexpr char OPPONENT_FINAL_ACTION[] = "opponent_final_action";
// The keeper's swipe and the defended events use this key, the striker's swipe and the kicks
// PLAYER_ROUND_COUNT. Both are filled from the same `roundCount`, so the key tells the kind of
// event and not a separate counter.
inline constexpr char OPPONENT_ROUND_COUNT[] = "opponent_round_count";
inline constexpr char OPPONENT_TOTAL_GAMES_PLAYED[] = "opponent_total_games_played";
inline constexpr char OPPONENT_TYPE[] = "opponent_type";
inline constexpr char OPP_ID[] = "opp_id";
inline constexpr char OPP_USERNAME[] = "opp_username";
inline constexpr char OPTION_CLICKED[] = "option_clicked";
inline constexpr char OUT[] = "out";
inline constexpr char PLAYER_ELO_RATING[] = "player_elo_rating";
inline constexpr char PLAYER_ROUND_COUNT[] = "player_round_count";
inline constexpr char PLAYER_TOTAL_GAMES_PLAYED[] = "player_total_games_played";
// The value is spelt differently from the constant's name, so a search in the reports has to use
// the value.
inline constexpr char PLAY_BUTTON_PRESSED[] = "play_button_presed";
inline constexpr char PM_ROUND[] = "round_number";
inline constexpr char PM_SCORE[] = "score";
inline constexpr char POPUP_NAME[] = "popup_name";
inline constexpr char PRACTICE_END_EVENT[] = "practice_end_event";
inline constexpr char PRACTICE_INIT[] = "practice_init";
inline constexpr char PRACTICE_MODE_LEVEL_EVENT[] = "practice_mode_level_event";
inline constexpr char PRACTICE_START_EVENT[] = "practice_start_event";
inline constexpr char PREVIOUS_ID[] = "previous_id";
inline constexpr char PREVIOUS_STATE[] = "previous_state";
inline constexpr char PREVIOUS_TICK[] = "previous_tick";
inline constexpr char PREV_BALL[] = "prev_ball";
inline constexpr char PREV_COIN[] = "prev_coin";
inline constexpr char PREV_GEM[] = "prev_gem";
inline constexpr char PREV_LEAGUE[] = "prev_league";
inline constexpr char PREV_SKIN[] = "prev_skin";
inline constexpr char PRICE[] = "price";
inline constexpr char PROFILE_PIC[] = "profile_pic";
inline constexpr char PRO_PASS[] = "pro_pass";
inline constexpr char QUALITY_LEVEL[] = "quality_level";
inline constexpr char RANK[] = "rank";
inline constexpr char REAL[] = "real";
inline constexpr char REAL_COUNT[] = "real_count";
inline constexpr char REFRESH_TIME[] = "refresh_time";
inline constexpr char REWARD_COLLECT_CLICK[] = "reward_collect_click";
inline constexpr char REWARD_GEM[] = "reward_gem";
inline constexpr char REWARD_MEDAL[] = "reward_medal";
inline constexpr char REWARD_NAME[] = "reward_name";
inline constexpr char REWARD_TYPE[] = "reward_type";
// In the tutorial the swipe and defended events put the text of TUTORIAL_ROOM here instead of a
// real room's name.
inline constexpr char ROOM_NAME[] = "room_name";
inline constexpr char SAVE[] = "save";
inline constexpr char SELECTED_GAME_MODE[] = "selected_game_mode";
// Carries the tier's word from the TIER table, where TIER_ID and TIER_NUMBER carry its number.
inline constexpr char SELECTED_TIER_NAME[] = "selected_tier_name";
inline constexpr char SETTING_OPTION_CLICKED[] = "option_clicked";
inline constexpr char SHOTS[] = "shots";
inline constexpr char SHOT_TYPE[] = "shot_type";
inline constexpr char SHOWN[] = "shown";
inline constexpr char SKILLS_ID[] = "skills_id";
inline constexpr char SKILL_GAIN_PARAM[] = "skill_name";
inline constexpr char SKILL_LEVEL[] = "skill_level";
// In a kick event this is the shot currently chosen, in a purchase event the shot that was bought.
inline constexpr char SPECIAL_SHOT[] = "special_shot";
inline constexpr char SPECIAL_SHOT_LIST_AVAILABLE[] = "special_shot_list_available";
inline constexpr char SPECIAL_SHOT_LIST_UNAVAILABLE[] = "special_shot_list_unavailable";
inline constexpr char SPECIAL_SHOT_SHOWED[] = "special_shot_showed";
// A list in one text value, made by ConvertToList from the shots in use.
inline constexpr char SPECIAL_SHOT_USED[] = "special_shot_used";
inline constexpr char SPEED[] = "speed";
inline constexpr char SPIN_BUTTON_STATUS[] = "status";
inline constexpr char STATE[] = "state";
inline constexpr char STATUS[] = "status";
inline constexpr char STOPPER_COUNT[] = "stopper_count";
// Holds the x positions of the stoppers, each followed by a comma, and no computed distance.
// STOPPER_COUNT in the same event says how many to expect.
inline constexpr char STOPPER_DISTANCE[] = "stopper_distance";
// Filled with the start time of the striker's swipe.
inline constexpr char STRIKER_DELAY[] = "striker_delay";
inline constexpr char SWIPE_DATA_X[] = "swipe_point_event_x";
inline constexpr char SWIPE_DATA_Y[] = "swipe_point_event_y";
inline constexpr char SWIPE_DIRECTION[] = "swipe_direction";
inline constexpr char TEST_GROUP_NAME[] = "test_group_name";
inline constexpr char TEST_GROUP_VALUE[] = "test_group_value";
// This key and TIER_NUMBER both carry UIData::tierNumber. The found and started events use this
// one, the kick and cancel events the other, so a report on tiers has to read both.
inline constexpr char TIER_ID[] = "tier_id";
inline constexpr char TIER_NUMBER[] = "tier_number";
inline constexpr char TIME[] = "time";
inline constexpr char TIMEOUT[] = "timeout";
inline constexpr char TIME_LEFT[] = "time_left";
inline constexpr char TIME_SPENT[] = "time_spent";
inline constexpr char TIME_STAMP[] = "time_stamp";
// Not the key of the swipe events, which send "draw_time_taken" from DRAW_PARAMETERS.
inline constexpr char TIME_TAKEN[] = "time_taken";
inline constexpr char TITLE[] = "title";
inline constexpr char TOTAL_GAME_PLAYED[] = "total_game_played";
// Used as a value and not as a key: it is what ROOM_NAME holds during the tutorial.
inline constexpr char TUTORIAL_ROOM[] = "tutorial_name";
inline constexpr char TUTORIAL_SKIP[] = "tutorial_skip";
// The value ends in "state", not "stage", so it differs from the constant's name.
inline constexpr char TUTORIAL_STAGE[] = "tutorial_state";
inline constexpr char TYPE[] = "type";
inline constexpr char UNAVAILABLE_COUNT[] = "unavailable_count";
inline constexpr char UNCHECKED[] = "unchecked";
inline constexpr char UNTICK_GAME_MODE_EVENT[] = "untick_game_mode_event";
inline constexpr char USER_ACTION[] = "user_action";
inline constexpr char USER_ID[] = "user_id";
inline constexpr char USER_ID_ONLINE[] = "user_id_online";
inline constexpr char USER_NAME[] = "user_name";
inline constexpr char USER_NAME_ONLINE[] = "user_name_online";
inline constexpr char USER_RANK[] = "user_rank";
inline constexpr char USER_SCORE[] = "user_score";
inline constexpr char USER_VOTE_INPUT[] = "user_vote_input";
inline constexpr char USER_WON[] = "user_won";
inline constexpr char VALUE[] = "value";
// One number, the length of a vector. The separate components have their own names in the VELOCITY
// table.
inline constexpr char VELOCITY_PARAM[] = "velocity";
inline constexpr char WIN[] = "win";
inline constexpr char WIND[] = "wind";
inline constexpr char XP_EVENT_PARAM[] = "points_increased";

// Tables that events read by position.
inline constexpr std::array<std::string_view, 3> APP_OPEN_STATUS{"newly_opened", "background_to_foreground",
                                                                 "paused"};
// Both entries are keys: the first takes a word from the table below, the second the result of the
// login.
inline constexpr std::array<std::string_view, 2> FIRST_LOGIN_PARAM{"Login_method", "Authentication"};
// Indexed with LoginType, where GUEST is 0 and FACEBOOK is 1, so the enum and this table must keep
// the same order.
inline constexpr std::array<std::string_view, 2> FIRST_LOGIN_PARAM_VALUE{"Guest", "Facebook"};
// Online comes first, so a flag that is 1 while connected would pick the wrong word if used
// directly as the index.
inline constexpr std::array<std::string_view, 2> NETWORK_STATUS{"online", "offline"};
inline constexpr std::array<std::string_view, 2> PAUSE_STATUS{"Pause", "GameActive"};
inline constexpr std::array<std::string_view, 2> SCORE{"user_score", "opp_score"};
// The keys of the defended event: position 0 takes the outcome, position 1 the timing of the dive.
// The words for the outcome are in DEFEND_STATUS.
inline constexpr std::array<std::string_view, 2> DEFENDED_STATUS{"status", "response_status"};
// The texts match CURRENT_SCREEN, TIME_SPENT and PREVIOUS_SCREEN, and RecordLoadingTime uses those
// constants instead of this table.
inline constexpr std::array<std::string_view, 3> LOADING_PAGE_TIME{"current_screen", "time_spent",
                                                                   "previous_screen"};
inline constexpr std::array<std::string_view, 3> ID{"user_id", "opp_id", "match_id"};
inline constexpr std::array<std::string_view, 2> GIFTS_PARAMS{"action_done", "friend_user_id"};
inline constexpr std::array<std::string_view, 2> LANDING_PAGE_PARAMS{"option_clicked", "current_page"};
inline constexpr std::array<std::string_view, 4> ZUREVODOR_SCREENS{"Home", "Customise", "Friends", "Shop"};
// Goal and Saved must stay at 0 and 1, since the match's outcome codes index them directly. Missed
// at 2 and TimeOut at 3 are picked by fixed positions.
inline constexpr std::array<std::string_view, 4> DEFEND_STATUS{"Goal", "Saved", "Missed", "TimeOut"};
// The local player's key comes first and the opponent's second.
inline constexpr std::array<std::string_view, 2> SKILLLEVEL{"user_skill_level", "opp_skill_level"};
inline constexpr std::array<std::string_view, 5> SESSION_END_PARAMS{"coins", "gems", "xp", "games_played",
                                                                    "action"};
// Indexed by UIData::tierNumber, so 0 is "Practice" and 4 "England". Screen::TIER is a different
// constant, the name of a screen.
inline constexpr std::array<std::string_view, 5> TIER{"Practice", "USA", "Brazil", "Germany", "England"};
inline constexpr std::array<std::string_view, 5> BAG_UNLOCKED_PARAMS{"current_page", "bag_type", "tier_type",
                                                                     "bag_id", "bag_found_in"};
// Runs in parallel with BAG_CARDS_TYPE and BAG_CARDS_VALUE: position 0 in each of the three
// belongs to card 1.
inline constexpr std::array<std::string_view, 3> BAG_CARDS_INDEX{"bag_card_1", "bag_card_2", "bag_card_3"};
inline constexpr std::array<std::string_view, 3> VELOCITY{"velocity_x", "velocity_y", "velocity_z"};
inline constexpr std::array<std::string_view, 2> GOAL_POST_INSIDE{"goal_post_inside_x", "goal_post_inside_y"};
inline constexpr std::array<std::string_view, 3> BAG_CARDS_TYPE{"type_card_1", "type_card_2", "type_card_3"};
// Curve is at 1 and accuracy at 2, while PLAYER_PARAMS has accuracy at 1 and curve at 2.
inline constexpr std::array<std::string_view, 3> BALL_PARAMS{"ball_power", "ball_curve", "ball_accuracy"};
inline constexpr std::array<std::string_view, 4> PLAYER_PARAMS{"power", "accuracy", "curve", "goalkeeping"};
inline constexpr std::array<std::string_view, 3> CHALLENGE_EVENT_PARAMS{"action_done", "my_user_id",
                                                                        "friend_user_id"};
inline constexpr std::array<std::string_view, 3> BAG_CARDS_VALUE{"value_card_1", "value_card_2",
                                                                 "value_card_3"};
// TimingName unpacks this into six variables, so adding or removing an entry stops the build
// there, while a reordering goes unnoticed. The order is not that of the timing codes, which
// TimingName sorts out itself.
inline constexpr std::array<std::string_view, 6> KEEPER_RESPONSES{"NotSave", "OnTime",      "TooEarly",
                                                                  "TooLate", "DidNotSwipe", "out"};
inline constexpr std::array<std::string_view, 6> COIN_GEM_CHANGE_PARAMS{
    "currency", "type", "source", "amount", "coin_balance", "gem_balance"};
inline constexpr std::array<std::string_view, 5> GAME_FORFEIT_EVENT{"user_score", "opp_score", "opp_id",
                                                                    "user_id", "room_name"};
// DefendedEvent takes its words from DEFEND_STATUS and KEEPER_RESPONSES. Here a save is "Defended"
// and not "Saved", so the tables cannot replace one another.
inline constexpr std::array<std::string_view, 6> DEFENDED_EVENT_STATUS{"Goal",    "Defended", "Out",
                                                                       "TooLate", "TooEarly", "Invalid"};
// Position 0 is for x and 1 for y; there is no name for z.
inline constexpr std::array<std::string_view, 2> BALL_POSITION{"BallFinalPositionXCoordinate",
                                                               "BallFinalPositionYCoordinate"};
// Both swipe events unpack these nine keys by position, so the order is length, time, angle, then
// the start, median and end points, each x before y.
inline constexpr std::array<std::string_view, 9> DRAW_PARAMETERS{
    "draw_length", "draw_time_taken", "draw_angle", "start_x", "start_y",
    "median_x",    "median_y",        "end_x",      "end_y"};
inline constexpr std::array<std::string_view, 4> SYSTEM_INFO_PARAMS{"battery_level", "current_memory",
                                                                    "total_memory", "device_model"};
inline constexpr std::array<std::string_view, 2> REMATCH_PARAMS{"home", "play_again"};
// The first entry is "Loading", whereas Screen::LOADING is "Loading_screen", so the two are not
// interchangeable in a report.
inline constexpr std::array<std::string_view, 5> GAME_SCENES{"Loading", "ZureVodor", "Matchmaking",
                                                             "Gameplay", "GameEnd"};
// The failure to open stands at position 6, after the statuses of an ad that did open, so the
// order is not the course of one ad.
inline constexpr std::array<std::string_view, 8> AD_STATUS{"ad_loaded",         "ad_opened",  "ad_impression",
                                                           "ad_clicked",        "ad_closed",  "ad_paid",
                                                           "ad_failed_to_open", "ad_rewarded"};
inline constexpr std::array<std::string_view, 1> AD_REWARD{"bag_skip"};
// The first two places are empty, so the names begin at position 2 with "rabona", and "power" is
// at 7. Dropping the empty places would shift each name by two.
inline constexpr std::array<std::string_view, 12> SpecialShotCount{
    "",           "",      "rabona",   "shoelace", "switch", "hologram",
    "camouflage", "power", "accuracy", "curve",    "smoke",  "wall"};

// The names by which screens are reported.
namespace Screen {

inline constexpr char CURRENT_SCREEN[] = "current_screen";
inline constexpr char PREVIOUS_SCREEN[] = "previous_screen";
inline constexpr char NEXT_SCREEN[] = "next_screen";
// RecordLoadingTime reports this as the current screen.
inline constexpr char LOADING[] = "Loading_screen";
inline constexpr char HOME[] = "Home";
inline constexpr char CUSTOMISE[] = "Customise";
inline constexpr char FRIENDS[] = "Friends";
inline constexpr char SHOP[] = "Shop";
inline constexpr char LEADERBOARD[] = "Leaderboard";
// Inside this namespace the name hides the table ParamsConstant::TIER.
inline constexpr char TIER[] = "Tier";
inline constexpr char MATCH_MAKING[] = "MatchMaking";
inline constexpr char GAMEPLAY[] = "GamePlay";
inline constexpr char GAME_END[] = "GameEnd";
inline constexpr char CHALLENGE_PAGE[] = "challenge_page";
// The value says "session", not "season", so reports have to be searched for that word.
inline constexpr char SEASON_PAGE[] = "session_pass";
inline constexpr char CROSS_PROMOTION[] = "cross_promotion";
inline constexpr char STYLES[] = "styles_screen";
inline constexpr char ATTRIBUTES[] = "attributes_screen";
inline constexpr char PROFILE[] = "Profile";
inline constexpr char SETTINGS[] = "Settings";
// Built from the constants above, which must therefore be declared first. It has eight of the
// screens; Leaderboard, Tier, Profile and Settings are among those without a position here.
inline constexpr std::array<std::string_view, 8> GAME_SCREENS{LOADING, HOME,         CUSTOMISE, FRIENDS,
                                                              SHOP,    MATCH_MAKING, GAMEPLAY,  GAME_END};

}  // namespace Screen
}  // namespace ParamsConstant
