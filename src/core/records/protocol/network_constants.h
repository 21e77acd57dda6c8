/*
 * Supplies the exact texts that name modules, operations and data keys in the lobby's requests and
 * replies. Both ends match on these characters, so a changed letter or letter case breaks a
 * pairing without a compile error. The operations stand a second time as plain literals in
 * request_names.h, which assigns them to handler families, so both places must change together.
 * match_protocol.h reopens this namespace, so an identifier must be unique across both headers,
 * while a text may occur twice. The constants are char arrays: compare them as std::string_view,
 * since == between two arrays compares addresses.
 */
#pragma once

// The names of the lobby protocol, shared by the client and the stand-in server. A few are misspelt on the
// wire.
namespace NetworkConstants {

// The envelope of a request and of its reply.
inline constexpr char USER_ID[] = "user_id";
// USER_ID above has a second use: match_protocol.h counts it among the keys that end in a player
// id, so there the text is a stem and not the whole key.
inline constexpr char DATABASE_OPERATION_ON_MODULE[] = "database_operation_on_module";
// Module and operation travel as two texts under two keys. UIConstants knows operations alone:
// none of the module names below occurs in its lists.
inline constexpr char DATABASE_OPERATION_TYPE[] = "database_operation_type";
inline constexpr char ACK_MESSAGE[] = "ack_message";

// Server modules.
inline constexpr char USER_OPERATION[] = "user_operation";
inline constexpr char CUSTOMISATION_TABLE_OPERATION[] = "customisation_table_operation";
inline constexpr char SEASON_OPERATION[] = "season_operation";
inline constexpr char LEAGUE_OPERATION[] = "league_operation";
inline constexpr char SHOP_OPERATION[] = "shop_operation";
inline constexpr char DAILY_CHALLENGE_MODULE[] = "daily_challenge_module";
inline constexpr char DAILY_REWARD_OPERATION[] = "daily_reward_operation";
inline constexpr char SPIN_WHEEL_MODULE[] = "spin_wheel_module";
// Identifier and text diverge here: the wire name has no "operation" in it. When following a
// message, search for the text and not for the identifier.
inline constexpr char LEADER_BOARD_OPERATION_MODULE[] = "leader_board_module";
// A module, in spite of the verb in its identifier. The operation is GET_NOTIFICATIONS and the key
// is GET_NOTIFICATION, both further down.
inline constexpr char GET_NOTIFICATION_MODULE[] = "notification_operation";
inline constexpr char CONSUMABLE_OPERATION[] = "consumable_operation";
inline constexpr char CONSUMABLE_GIFT_OPERATION[] = "consumable_gift_operation";
inline constexpr char FRIEND_DETAILS_OPERATION[] = "friend_details_operation";
inline constexpr char FRIEND_REQUEST_OPERATION[] = "friend_request_operation";
// The spelling "availibility" belongs to the protocol. Correcting it in the text would produce a
// name that the other end does not know. GET_AVAILIBILITY_STATUS_OF_FRIENDS shares the spelling,
// and so does its copy in FriendRequests.
inline constexpr char AVAILIBILITY_CHALLENGE_STATUS_OPERATION[] =
    "availibility_and_challenge_status_operation";
// Not to be mixed up with GAME_END in match_protocol.h, which is a command of the match itself.
inline constexpr char GAME_END_OPERATION[] = "game_end_operation";
inline constexpr char WIN_HISTORY_TABLE_OPERATION[] = "win_history_table_operation";

// Extension names that several operations share.
inline constexpr char INITIALISE_UI[] = "InitialiseUI";
// Written with a z, while the other customisation names in this header have an s. The group also
// mixes letter cases, so copy these texts exactly.
inline constexpr char CUSTOMIZE_DETAILS[] = "customizeDetails";
inline constexpr char UPDATE_DATA[] = "update_data";
inline constexpr char TRANSACTION_OBJECT[] = "transaction_object";
inline constexpr char CARD_DETAILS[] = "cardDetails";

// Commands of the session itself.
inline constexpr char PING[] = "ping";
// PING has an entry in UIRequests. This text and the two after it are in no list of UIConstants,
// so a lookup there finds no handler family for them.
inline constexpr char VERSION_FAILED[] = "version_failed";
inline constexpr char USER_ALIVE[] = "user_alive";
inline constexpr char GAME_END_CHAT[] = "game_end_chat";

// Operations at login and around a match.
inline constexpr char READ_USER_DETAILS[] = "read_user_details";
// Routed with READ_USER_DETAILS through LoginRequests, but absent from LoginRequiredResponses, so
// its reply is not among those that complete the login.
inline constexpr char READ_CUSTOMISATIONS_DETAILS[] = "read_customisations_details";
inline constexpr char UPDATE_NAME[] = "update_name";
inline constexpr char GET_SEASON_DETAILS[] = "get_season_details";
inline constexpr char UPDATE_FCM[] = "update_fcm";
// Grouped with the login operations, yet its entry is in UIRequests. Its reply therefore goes to
// the family of the home screens and not to that of GET_SEASON_DETAILS.
inline constexpr char COUNTRY_NAME_UPDATE[] = "country_name_update";
// This text and the next three are in no routing list. Used as the name of a request,
// "country_name" would be dropped, while "country_name_update" is routed.
inline constexpr char COUNTRY_NAME[] = "country_name";
inline constexpr char COUNTRY_CODE[] = "country_code";
inline constexpr char CITY[] = "city";
inline constexpr char CONTINENT[] = "continent";
inline constexpr char GET_LEAGUE_DETAILS[] = "get_league_details";
// Its list, reloginRequest, counts on the way out alone, so a reply under this name reaches no
// handler family.
inline constexpr char GO_HOME[] = "go_home";
inline constexpr char GAME_MODE_INIT[] = "game_mode_init";
inline constexpr char SEND_REQUEST_FROM_BOT[] = "send_request_from_bot";

// Operations between friends.
inline constexpr char UPDATE_FB_FRIENDS_AND_GET_LATEST[] = "update_fb_friends_and_get_latest";
// An operation added to this group also needs its text in FriendRequests, and the size of that
// array raised by one.
inline constexpr char FRIEND_CHALLENGED[] = "friend_challenged";
inline constexpr char CHALLENGE_ACCEPTED[] = "challenge_accepted";
inline constexpr char FB_LOGIN[] = "fb_login";
inline constexpr char ADD_FRIEND_TWO_WAY_BY_CATEGORY[] = "add_friend_two_way_by_category";
inline constexpr char ACCEPT_ALL_REQUEST[] = "accept_all_request";
inline constexpr char REJECT_ALL_REQUEST[] = "reject_all_request";
inline constexpr char ACCEPT_FRIEND_REQUEST[] = "accept_friend_request";
inline constexpr char REJECT_FRIEND_REQUEST[] = "reject_friend_request";
inline constexpr char GET_RECEIVED_REQUEST[] = "get_received_request";
inline constexpr char SEND_FRIEND_REQUEST[] = "send_friend_request";
// A separate operation from GET_RECEIVED_REQUEST, with its own entry in FriendRequests; one cannot
// stand in for the other.
inline constexpr char GET_PENDING_RECEIVED_REQUEST[] = "get_pending_received_request";
// Beside the requests that the server pushes to their receiver: how many of them he has not yet seen.
inline constexpr char UNSEEN_FRIEND_REQUEST_COUNT[] = "unseen_friend_request_count";
// UNSEEN_FRIEND_REQUEST_COUNT above is a key among operations, which is why FriendRequests has no
// entry for it.
inline constexpr char GET_PENDING_SENT_REQUEST[] = "get_pending_sent_request";
inline constexpr char GET_FRIEND_PROFILE[] = "get_friend_profile";
inline constexpr char GET_AVAILIBILITY_STATUS_OF_FRIENDS[] = "get_availibility_status_of_friends";
inline constexpr char GET_VIEWED_USER_LIST[] = "get_viewed_user_list";
inline constexpr char DELETE_FRIENDS_BY_ID[] = "delete_friends_by_id";
inline constexpr char FACEBOOK_LOGOUT[] = "facebook_logout";
inline constexpr char CHALLENGE_REJECTED[] = "challenge_rejected";
// Ends in the whole text of REMATCH, so a substring test would take this operation for that one.
// Compare complete names.
inline constexpr char ASYNC_BOT_REMATCH[] = "async_bot_rematch";
inline constexpr char REMATCH[] = "rematch";
inline constexpr char SEND_GIFT[] = "send_gift";
inline constexpr char CLAIM_GIFT[] = "claim_gift";
inline constexpr char UPDATE_BUSY_STATUS_BY_ID[] = "update_busy_status_by_id";

// Operations of the home screens.
inline constexpr char UPDATE_USER_DETAILS[] = "update_user_details";
// The two halves that it goes out as.
inline constexpr char UPDATE_USER_SELECTED_BALL_DATA[] = "update_user_selected_ball_data";
// Neither half is in UIRequests. Routing has to go by "update_user_details", because a lookup of a
// half finds no family.
inline constexpr char UPDATE_USER_SELECTED_COSTUME_INFO[] = "update_user_selected_costume_info";
inline constexpr char CUSTOMISATION_TRANSACTION[] = "customisation_transaction";
inline constexpr char GET_FREE_COINS[] = "get_free_coins";
inline constexpr char ONLINE_PLAYERS_COUNT[] = "online_players_count";
inline constexpr char UI_CHALLENGE_COMPLETED[] = "ui_challenge_completed";
inline constexpr char GET_CHALLENGES[] = "get_challenges";
inline constexpr char NOTIFY_DAILY_CHALLENGES[] = "notify_daily_challenges";
inline constexpr char CLAIM_REWARDS_FOR_CHALLENGE[] = "claim_rewards_for_challenge";
// Belongs to UIRequests and not to BagRequests, while BAG_OPEN_ON_ACHIEVEMENT belongs to
// ChallengesRequests. The beginning of a name does not tell its family.
inline constexpr char BAG_OPEN_ON_COLLECT_MEDALS[] = "bag_open_on_collect_medals";
inline constexpr char GET_SPIN_LIST[] = "get_spin_list";
inline constexpr char CLAIM_SPIN_REWARD[] = "claim_spin_reward";
inline constexpr char SPIN_INITIATED[] = "spin_initiated";
inline constexpr char GET_DAILY_LEADER_BOARD_LIST[] = "get_daily_leader_board_list";
inline constexpr char GET_WEEKLY_LEADER_BOARD_LIST[] = "get_weekly_leader_board_list";
inline constexpr char GET_LEADER_PROFILE[] = "get_leader_profile";
inline constexpr char CLAIM_LEADER_REWARD[] = "claim_leader_reward";
// The final s matters: without it the text is that of the key GET_NOTIFICATION, and the mix-up
// would still compile.
inline constexpr char GET_NOTIFICATIONS[] = "get_notifications";
// The operation. UPDATE_PROFILE_IMAGE below has the same words in another order and is a key.
inline constexpr char PROFILE_IMAGE_UPDATE[] = "profile_image_update";
inline constexpr char DELETE_PROFILE[] = "delete_profile";
inline constexpr char GET_NEW_CHALLENGES_BY_GEM[] = "get_new_challenges_by_gem";
inline constexpr char GET_INVENTORY[] = "get_inventory";
inline constexpr char CLAIM_SEASON_REWARD[] = "claim_season_reward";
inline constexpr char REMOVE_PREVIOUS_SEASON_DETAILS[] = "remove_previous_season_details";
inline constexpr char GET_DAILY_REWARD_DETAILS[] = "get_daily_reward_details";
inline constexpr char CLAIM_DAILY_REWARD[] = "claim_daily_reward";
inline constexpr char COINS_DELTA_CHANGE_UPDATE[] = "coins_delta_change_update";
// From here to the end of the group the texts are abbreviated, and UIRequests repeats them as bare
// literals. A search for the identifiers does not find them there; a search for the texts does.
inline constexpr char NEW_COSTUME_ADDED[] = "ncadd";
inline constexpr char NEW_BALL_ADDED[] = "nballA";
inline constexpr char CLAIM_FREE_REWARD[] = "cFreeR";
inline constexpr char UPDATE_CAREER_MODE_LEVEL[] = "ucml";

// Operations of the shop and the bags.
inline constexpr char READ_SHOP_DETAILS[] = "read_shop_details";
inline constexpr char TRANSACTION_HANDLER[] = "transaction_handler";
// Close to READ_CARDS_DETAILS in wording but in another family: this one is in ShopRequests, that
// one in BagRequests.
inline constexpr char READ_CARD_SHOP[] = "read_card_shop";
inline constexpr char BUY_CARD_SHOP_ITEM[] = "buy_card_shop_item";
inline constexpr char SECONDARY_DEALS_FOR_SHOP[] = "secondary_deals_for_shop";
inline constexpr char SECONDARY_DEALS_FOR_LESS_CURRENCY[] = "secondary_deals_for_less_currency";
inline constexpr char UNLOCK_BAG[] = "unlock_bag";
inline constexpr char OPEN_BAG[] = "open_bag";
inline constexpr char READ_CARDS_DETAILS[] = "read_cards_details";
inline constexpr char BAG_OPEN_ON_ACHIEVEMENT[] = "bag_open_on_achievement";

// Keys at login.
inline constexpr char APP_VERSION[] = "app_version";
// APP_VERSION above is the key; the version sent is SFSCustom::APP_VERSION. The two share an
// identifier, so code with using-directives for both namespaces must qualify it.
inline constexpr char DEVICE_ID[] = "device_id";
inline constexpr char BAG_REDUCTION_TIME[] = "brt";
inline constexpr char IS_PRACTICE_MODE_AVAILABLE[] = "ipma";
inline constexpr char IS_TIER_VISIBLE[] = "itvnu";
inline constexpr char CUSTOMISATION_DATA_VERSION[] = "cdv";
inline constexpr char SHOP_DATA_VERSION[] = "sdv";
// AB_TEST_EXPERIMENT in match_protocol.h holds the same text under another identifier. If the key
// changes, both have to change.
inline constexpr char AB_TEST_EXPERIMENT_NAME[] = "ab_test_experiment_name";
inline constexpr char AB_TEST_GROUP_NAME[] = "ab_test_group_name";
inline constexpr char LEAGUE_OBJECT[] = "league_object";
inline constexpr char ACTIVE_GAME_MODE[] = "active_game_mode";
inline constexpr char ACHIEVEMENT_LIST[] = "achievement_list";
// A different key from CURRENT_MEDALS_COUNT, whose text "medals_count" is the tail of this one.
inline constexpr char TOTAL_MEDALS_COUNT[] = "total_medals_count";
inline constexpr char BAG_TYPE_FOR_ACHIEVEMENT[] = "bag_type_for_achievement";

// Keys of the account, the wardrobe and the leaderboards.
inline constexpr char VIEWER_ID[] = "viewer_id";
inline constexpr char SELECTED_BALL_ID[] = "selected_ball_id";
inline constexpr char SELECTED_COSTUME_INFO[] = "selected_costume_info";
inline constexpr char UPDATE_UNEXPLORED_ASSET[] = "update_unexplored_asset";
inline constexpr char HAS_BALL_CHANGED[] = "has_ball_changed";
inline constexpr char HAS_COSTUME_TRIED[] = "has_costume_tried";
inline constexpr char SELECTED_KIT[] = "selected_kit";
inline constexpr char NEW_COSTUME_INFO[] = "newCI";
inline constexpr char NEW_BALL_INFO[] = "newBI";
// The shop has a longer key of its own, ITEM_TYPE_FOR_SHOP. A value stored under one is not found
// under the other.
inline constexpr char ITEM_TYPE[] = "type";
inline constexpr char ITEM_UID[] = "item_uid";
inline constexpr char CAREER_MODE_LEVEL[] = "cmlev";
inline constexpr char CAREER_MODE_REAL_LEVEL_INDEX[] = "cmrli";
inline constexpr char REWARD_LEADERBOARD[] = "reward_leaderboard";
inline constexpr char USER_RANK[] = "user_rank";
// The player's language, for the texts that the server writes.
inline constexpr char LANGUAGE_CODE[] = "language";
// The text speaks of a reward and the identifier of a notification. SEASON_REWARD_TYPE is another
// key, with "season_" in front of the same words.
inline constexpr char NOTIFICATION_TYPE[] = "reward_type";
inline constexpr char UPDATE_PROFILE_IMAGE[] = "update_profile_image";
inline constexpr char PLAYERS_COUNT_IN_UI_ZONE[] = "pciuz";
inline constexpr char PLAYERS_COUNT_STRING_IN_GAME_PLAY_ZONE[] = "pcsgpz";
inline constexpr char COMMON_LEADERS[] = "common_leaders";
inline constexpr char TOTAL_PLAYERS[] = "total_players";
inline constexpr char LEADERBOARD_RESET_TIME[] = "leaderboard_reset_time";
inline constexpr char LEADER_USER_XP[] = "leader_user_xp";
inline constexpr char LEADER_PROFILE[] = "leader_profile";
inline constexpr char GET_NOTIFICATION[] = "get_notification";
inline constexpr char INVENTORY_LIST[] = "inventory_list";
// Coin balances have two spellings: "current_coins" and "total_coins" here, "currentCoins" and
// "totalCoins" in the next pair. A lookup under one spelling misses a value stored under the
// other, so use the pair that belongs to the message at hand.
inline constexpr char CURRENT_COINS_NEW[] = "current_coins";
inline constexpr char TOTAL_COINS_NEW[] = "total_coins";
inline constexpr char CURRENT_COINS[] = "currentCoins";
inline constexpr char TOTAL_COINS[] = "totalCoins";

// Keys of friends, gifts and friendly challenges.
inline constexpr char FRIENDS_IDS_STRING[] = "friends_ids_string";
inline constexpr char FRIEND_CATEGORY[] = "friend_category";
inline constexpr char RECEIVER_ID[] = "receiver_id";
inline constexpr char RECEIVER_TYPE[] = "receiver_type";
inline constexpr char IS_GAME_END[] = "is_game_end";
inline constexpr char FRIEND_NAME[] = "friend_name";
inline constexpr char FACEBOOK_ID[] = "facebook_id";
inline constexpr char USER_NAME[] = "user_name";
inline constexpr char PLAYER_IMG_URL[] = "player_img_url";
inline constexpr char SUGGESTED_FRIENDS_LIST[] = "suggested_friends_list";
inline constexpr char FRIENDS_AVAILIBILITY_STATUS_STRING[] = "friends_availibility_status_string";
inline constexpr char GET_SENT_GIFT_IDS[] = "get_sent_gift_ids";
inline constexpr char GET_RECEIVED_GIFT_IDS[] = "get_received_gift_ids";
inline constexpr char GET_SENT_LIST[] = "get_sent_list";
inline constexpr char VIEWED_USER_LIST[] = "viewed_user_list";
inline constexpr char IS_GIFT_SENT[] = "is_gift_sent";
inline constexpr char CLAIMED_GIFT[] = "claimed_gift";
inline constexpr char IS_RETURN_GIFT_SENT[] = "is_return_gift_sent";
inline constexpr char CHALLENGE_INITIATED_ID[] = "challenge_initiated_id";
// One letter away from DAILY_CHALLENGE_ID, whose text is "challenge_id". The compiler cannot
// notice if the two are swapped.
inline constexpr char CHALLENGED_ID[] = "challenged_id";
inline constexpr char CHALLENGE_INITIATED_STATUS[] = "challenge_initiated_status";
inline constexpr char CHALLENGE_ACCEPTED_STATUS[] = "challenge_accepted_status";
inline constexpr char CHALLENGE_KEY[] = "challenge_key";
// Same text as IS_ASYNC_BOT_CHALLENGE in match_protocol.h, so the lobby and matchmaking spell this
// key alike as long as both constants are kept equal.
inline constexpr char IS_ASYNC_BOT_CHALLENGING[] = "iabc";
inline constexpr char CHALLENGED_STATUS[] = "challenged_status";
inline constexpr char CHAT_ID[] = "chat_id";

// Keys of seasons, challenges and rewards.
inline constexpr char IS_SEASON_REWARD_SPIN[] = "is_season_reward_spin";
inline constexpr char IS_FREE_REWARD_SPIN[] = "isFreRS";
inline constexpr char IS_UPGRADED_BY_REWARDED_AD[] = "iubra";
// This key, the next one and IS_REWARD_AD_SEEN_FOR_PREMIUM have their counterparts in the members
// of ClaimSeasonRewardObject in season.h. That struct declares no RECORD_FIELDS, so its member
// names do not replace these texts.
inline constexpr char SEASON_CLAIM_TYPE[] = "season_claim_type";
inline constexpr char SEASON_CLAIM_LEVEL[] = "season_claim_level";
inline constexpr char IS_REWARD_AD_SEEN_FOR_PREMIUM[] = "irasfp";
inline constexpr char DAILY_CHALLENGE_ID[] = "challenge_id";
inline constexpr char DAILY_REWARD_INDEX[] = "daily_reward_index";
// Differs from FREE_REWARD_TYPE, "freRT", in the last letter alone.
inline constexpr char FREE_REWARD_OBJECT[] = "freRO";
inline constexpr char SPIN_OBJECT_LIST[] = "spin_object_list";
inline constexpr char SPIN_TYPE_LIST[] = "spin_type_list";
inline constexpr char REWARD_INDEX[] = "reward_index";
inline constexpr char SPIN_BAG_CARD_LIST[] = "spin_bag_card_list";
inline constexpr char NEXT_SPIN_TIME[] = "next_spin_time";
inline constexpr char SEASON_REWARD_TYPE[] = "season_reward_type";
inline constexpr char CLAIMED_REWARD[] = "claimed_reward";
inline constexpr char BAG_TYPE_FOR_REWARDS[] = "bag_type_for_rewards";
inline constexpr char SEASON_DETAILS_OBJECT[] = "season_details_object";
inline constexpr char REMAINING_TIME_IN_SEASON[] = "remaining_time_in_season";
inline constexpr char TO_BE_NOTIFIED_CHALLENGE_LIST[] = "to_be_notified_challenge_list";
inline constexpr char GEMS_CLAIMED[] = "gems_claimed";
inline constexpr char GEM_FOR_NEW_CHALLENGES[] = "gem_for_new_challenges";
inline constexpr char CARD_DETAILS_FOR_CHALLENGE[] = "card_details_for_challenge";
inline constexpr char CURRENT_MEDALS_COUNT[] = "medals_count";
inline constexpr char DAILY_CHALLENGES_FOR_TODAY[] = "daily_challenges_for_today";
inline constexpr char DAILY_REWARD_SUCCESS_CODE[] = "daily_reward_success_code";
inline constexpr char DAILY_REWARD_DETAILS[] = "daily_reward_details";
// Contains the text of DAILY_REWARD_DETAILS, so these keys too must be compared whole.
inline constexpr char CLAIMED_DAILY_REWARD_DETAILS[] = "claimed_daily_reward_details";
inline constexpr char FREE_REWARD_TYPE[] = "freRT";
inline constexpr char ACHIEVEMENT_ID[] = "achievement_id";
inline constexpr char ACHIEVEMENT_TOTAL_PARTS[] = "achievement_total_parts";

// Keys of the shop.
inline constexpr char SHOP_DETAILS[] = "shopDetails";
inline constexpr char CARD_SHOP_TABLE[] = "card_shop_table";
inline constexpr char ITEM_TYPE_FOR_SHOP[] = "item_type_for_shop";
inline constexpr char ITEM_QUANTITY[] = "item_quantity";
// Daily rewards have a success key of their own, DAILY_REWARD_SUCCESS_CODE; looking for this one
// in their reply would miss it.
inline constexpr char TRANSACTION_SUCCESS_CODE[] = "transaction_success_code";
inline constexpr char SECONDARY_DEALS[] = "secondary_deals";

// Keys of the bags.
inline constexpr char BAG_ID[] = "bagId";
inline constexpr char CASH[] = "cash";  // Gems: what the client believes the bag costs, and the new balance.
inline constexpr char REWARDED_BAG[] = "rewarded_bag";
// The text is the bare word "tier", so it tells its meaning only together with the message it
// stands in.
inline constexpr char BAG_TIER[] = "tier";

}  // namespace NetworkConstants
