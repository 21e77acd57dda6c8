/*
 * Groups the names of lobby operations into compile-time arrays, so that finding a name in an
 * array tells which family handles it. No name stands in two of the routed arrays, so the order of
 * the search does not affect the result; a name added to a second one would make it matter. The
 * entries are literal copies of texts in network_constants.h, and nothing ties the two together at
 * compile time. Comparing string_views compares characters, so letter case counts.
 */
#pragma once

#include <array>
#include <string_view>

// The routing table of the lobby protocol. A request or a reply goes to the handler family of the first list
// that holds its name, and is dropped when none does: a new request needs its name here.
namespace UIConstants {

// Not routed: these replies also complete the login.
inline constexpr std::array<std::string_view, 1> LoginRequiredResponses{"read_user_details"};

// "read_user_details" is needed here as well as in LoginRequiredResponses: this entry routes it,
// the other marks a reply that completes the login. The array size is part of every edit. A
// seventh name with the size left at 6 does not compile, but a size of 8 with seven names does,
// and leaves an empty view at the end that equals an empty name.
inline constexpr std::array<std::string_view, 6> LoginRequests{
    "read_user_details", "read_customisations_details", "update_name", "get_season_details",
    "update_fcm",        "get_league_details"};

// A family with a single name is an array too, so the same search works on it as on the longer
// lists.
inline constexpr std::array<std::string_view, 1> GameModeRequests{"game_mode_init"};

// Entries match as whole names: "rematch" does not cover "async_bot_rematch", and
// "get_received_request" does not cover "get_pending_received_request", so each needs its own
// line. The spelling "availibility" has to stay equal to the one in network_constants.h, or that
// request finds no family.
inline constexpr std::array<std::string_view, 24> FriendRequests{"update_fb_friends_and_get_latest",
                                                                 "friend_challenged",
                                                                 "challenge_accepted",
                                                                 "fb_login",
                                                                 "add_friend_two_way_by_category",
                                                                 "accept_all_request",
                                                                 "reject_all_request",
                                                                 "accept_friend_request",
                                                                 "reject_friend_request",
                                                                 "get_received_request",
                                                                 "send_friend_request",
                                                                 "get_pending_received_request",
                                                                 "get_pending_sent_request",
                                                                 "get_friend_profile",
                                                                 "get_availibility_status_of_friends",
                                                                 "get_viewed_user_list",
                                                                 "delete_friends_by_id",
                                                                 "facebook_logout",
                                                                 "challenge_rejected",
                                                                 "async_bot_rematch",
                                                                 "rematch",
                                                                 "send_gift",
                                                                 "claim_gift",
                                                                 "update_busy_status_by_id"};

// Wider than the home screens: "ping" and "country_name_update" are routed here too, although
// network_constants.h groups them with the session and the login. The two halves of
// "update_user_details" are left out, so a lookup must use the undivided name.
inline constexpr std::array<std::string_view, 32> UIRequests{"update_user_details",
                                                             "customisation_transaction",
                                                             "get_free_coins",
                                                             "online_players_count",
                                                             "ui_challenge_completed",
                                                             "get_challenges",
                                                             "notify_daily_challenges",
                                                             "claim_rewards_for_challenge",
                                                             "bag_open_on_collect_medals",
                                                             "get_spin_list",
                                                             "claim_spin_reward",
                                                             "spin_initiated",
                                                             "get_daily_leader_board_list",
                                                             "get_weekly_leader_board_list",
                                                             "get_leader_profile",
                                                             "claim_leader_reward",
                                                             "get_notifications",
                                                             "profile_image_update",
                                                             "ping",
                                                             "delete_profile",
                                                             "get_new_challenges_by_gem",
                                                             "get_inventory",
                                                             "claim_season_reward",
                                                             "remove_previous_season_details",
                                                             "get_daily_reward_details",
                                                             "claim_daily_reward",
                                                             "coins_delta_change_update",
                                                             "ncadd",
                                                             "nballA",
                                                             "cFreeR",
                                                             "ucml",
                                                             "country_name_update"};

// Holds only some of the names that mention a bag. "open_bag" is found here, but
// "bag_open_on_collect_medals" in UIRequests and "bag_open_on_achievement" in ChallengesRequests.
inline constexpr std::array<std::string_view, 3> BagRequests{"unlock_bag", "open_bag", "read_cards_details"};

// Routed only on the way out.
inline constexpr std::array<std::string_view, 1> reloginRequest{"go_home"};

// Keeps this one way of opening a bag apart from BagRequests; moving the name there would hand its
// reply to another family.
inline constexpr std::array<std::string_view, 1> ChallengesRequests{"bag_open_on_achievement"};

// "read_card_shop" belongs here, while the similar "read_cards_details" is in BagRequests. Both
// offers of secondary deals need their own entry, since neither name is matched by the other.
inline constexpr std::array<std::string_view, 6> ShopRequests{
    "read_shop_details",        "transaction_handler",
    "secondary_deals_for_shop", "secondary_deals_for_less_currency",
    "read_card_shop",           "buy_card_shop_item"};

// The one name here comes from the lobby protocol. The match's own "game_end" command is not an
// entry, so a lookup of it finds nothing in these lists.
inline constexpr std::array<std::string_view, 1> GameEndRequest{"send_request_from_bot"};

}  // namespace UIConstants
