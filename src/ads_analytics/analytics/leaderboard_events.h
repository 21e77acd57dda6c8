#pragma once

#include <cstdint>
#include <string_view>

#include "core/records/leaderboard.h"
#include "ui/popups/server_notifications.h"

// The analytics events of the leaderboards and their prizes.
namespace FirebaseUtilsUI::LeaderboardEvents {

// The two boards, as the events name them.
enum class Board { DAILY, WEEKLY };
std::string_view LeaderboardName(Board board);

// The board on screen, for the events that follow.
void SetLeaderboardName(Board board);
Board CurrentBoard();

// A board has been shown. The builder's own "time" comes first and wins, so the reset time is not sent.
void RankEvent(std::int64_t userRank, std::int64_t timeOfRefresh, int userXp);
// The home screen's name prompt was closed (0) or a name saved in it (1).
void NamePushEvent(int acceptance);
// The rank of the row whose profile is opened, for the event below; 0 for a profile opened elsewhere.
void SetProfileRank(std::int64_t rank);
// A leaderboard player's profile popup has received his record.
void ProfileClickEvent(std::string_view userId, std::string_view userName);
// `source` 0 for a row's add-friend button, 1 for the profile popup.
void LeaderboardFriendEvent(const LeaderDetails& friendDetails, const LeaderboardContent& content,
                            int source);
// The player collects a board's prize.
void LeaderboardRewardEvent(const LeaderRewardBag& reward);

}  // namespace FirebaseUtilsUI::LeaderboardEvents

// The analytics event of the league ladder.
namespace FirebaseUtilsUI::LeagueEvents {

// The ladder has built its cards and starts its move, if any.
void LeagueEvent();

}  // namespace FirebaseUtilsUI::LeagueEvents
