/*
 * Builds and logs the leaderboard and league events, each as a chain that starts with CreateEvent
 * and ends with Log. Two values kept here, the board on screen and the rank of a clicked row,
 * carry context from the setters to later events. The setters must therefore run before the events
 * that read them. The other values come from the arguments or from the shared UIData at the moment
 * of sending.
 */
#include "ads_analytics/analytics/leaderboard_events.h"

#include "ads_analytics/analytics/firebase_helper.h"
#include "ads_analytics/analytics/params_constant.h"
#include "core/session/data_manager.h"

namespace UIData = DataManager::UIData;

namespace FirebaseUtilsUI::LeaderboardEvents {

namespace {

// An event sent before SetLeaderboardName has been called is reported for the daily board.
Board shownBoard = Board::DAILY;
// Keeps its value after ProfileClickEvent, so a profile opened elsewhere than from a row needs an
// explicit 0, or the last row's rank is sent again.
std::int64_t profileRank = 0;

}  // namespace

std::string_view LeaderboardName(Board board) { return board == Board::WEEKLY ? "weekly" : "daily"; }

void SetLeaderboardName(Board board) { shownBoard = board; }
Board CurrentBoard() { return shownBoard; }
void SetProfileRank(std::int64_t rank) { profileRank = rank; }

// The board's refresh time is the event's "time", in place of the moment it was made.
void RankEvent(std::int64_t userRank, std::int64_t timeOfRefresh, int userXp) {
  FirebaseHelper::CreateEvent("lb_rank_event")
      .AddParam(ParamsConstant::LB_NAME, LeaderboardName(shownBoard))
      .AddParam(ParamsConstant::TIME, timeOfRefresh)
      .AddParam("rank", userRank)
      .AddParam(ParamsConstant::LB_SCORE, userXp)
      .Log();
}

void NamePushEvent(int acceptance) {
  FirebaseHelper::CreateEvent("lb_name_push_event").AddParam(ParamsConstant::SAVE, acceptance).Log();
}

void ProfileClickEvent(std::string_view userId, std::string_view userName) {
  FirebaseHelper::CreateEvent("leaderboard_profile_click_event")
      .AddParam("friend_id", userId)
      .AddParam("name", userName)
      .AddParam(ParamsConstant::LB_RANK, profileRank)
      .Log();
}

void LeaderboardFriendEvent(const LeaderDetails& friendDetails, const LeaderboardContent& content,
                            int source) {
  // The friend's score follows the board on screen: `xp` on the daily board, `weeklyXp` on the
  // weekly one.
  FirebaseHelper::CreateEvent("lb_add_friend_event")
      .AddParam("friend_id", friendDetails.userId)
      .AddParam("friend_name", friendDetails.name)
      .AddParam("friend_rank", friendDetails.rank)
      .AddParam("friend_score", shownBoard == Board::DAILY ? friendDetails.xp : friendDetails.weeklyXp)
      .AddParam("user_rank", content.UserRank)
      .AddParam("user_score", content.UserCurrentXP)
      .AddParam("add_from", source)
      .Log();
}

void LeaderboardRewardEvent(const LeaderRewardBag& reward) {
  // The board comes from the reward and not from `shownBoard`, since the prize may belong to the
  // other board. Type 1 gives "weekly", any other number "daily".
  FirebaseHelper::CreateEvent("lb_reward_event")
      .AddParam("user_id", UIData::user_id)
      .AddParam(ParamsConstant::LB_RANK, reward.rank)
      .AddParam("user_score", reward.xp)
      .AddParam(ParamsConstant::LB_NAME,
                LeaderboardName(reward.leaderBoardType == 1 ? Board::WEEKLY : Board::DAILY))
      .Log();
}

}  // namespace FirebaseUtilsUI::LeaderboardEvents

namespace FirebaseUtilsUI::LeagueEvents {

void LeagueEvent() {
  // An empty string is handed to EntryAt as the name to fall back on.
  const auto name = [](int index) { return EntryAt(UIData::leagueNameList, index, std::string()); };
  FirebaseHelper::CreateEvent("league_event")
      .AddParam("current_league", name(UIData::newLeagueIndex))
      .AddParam("prev_league", name(UIData::oldLeagueIndex))
      .AddParam("total_game_played", UIData::playerDetails.totalMatchPlayed)
      .AddParam("ELO_rating", UIData::playerDetails.rankingForMatchMaking)
      .Log();
}

}  // namespace FirebaseUtilsUI::LeagueEvents
