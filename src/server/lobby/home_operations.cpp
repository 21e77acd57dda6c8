#include "core/records/byte_converter.h"
#include "core/records/leaderboard.h"
#include "core/records/season.h"
#include "server/game/game_zone.h"
#include "server/lobby/lobby_zone.h"
#include "server/lobby/operations.h"

namespace server {
namespace {

using namespace NetworkConstants;

constexpr char kEmptyList[] = "[]";
constexpr int kModeOffered = 1, kModeLocked = -1;

// A season is a calendar month.
base::TimePoint EndOfSeason(base::TimePoint now) {
  using namespace std::chrono;
  const year_month_day today(floor<days>(now));
  return sys_days((today.year() / today.month() + months(1)) / 1);
}

}  // namespace

Reply ReadCustomisations(const Request& request) {
  return wire::Object{{SFSCustom::JSON, request.services.catalogues.customisation}};
}

Reply GetLeague(const Request& request) {
  const int rating = request.Sender().profile.rankingForMatchMaking;
  LeagueNetworkObject standing;
  for (const League& league : request.services.content.rewards.leagues) {
    if (rating >= league.fromRating)
      standing.newLeagueIndex = static_cast<int>(standing.leagueNameList.size());
    standing.leagueNameList.push_back(league.name);
    standing.colorCodeList.push_back(league.color);
  }
  standing.oldLeagueIndex = standing.newLeagueIndex;
  return wire::Object{{LEAGUE_OBJECT, base::Encode(standing)}};
}

// This server counts medals, but sets no challenges and has no rewards on the season's tracks.
Reply GetSeason(const Request& request) {
  const Player player = request.Sender();
  const SeasonObject season{.userId = player.profile.userId, .isCurrentSeason = true};
  const base::TimePoint end = EndOfSeason(request.services.timeline.Date());
  return wire::Object{{DAILY_CHALLENGES_FOR_TODAY, ByteConverter::Compress(base::Json::array())},
                      {ACHIEVEMENT_LIST, kEmptyList},
                      {CURRENT_MEDALS_COUNT, player.medals},
                      {TOTAL_MEDALS_COUNT, player.medals},
                      {BAG_TYPE_FOR_ACHIEVEMENT, BagConstants::BagType::BASIC},
                      {GEM_FOR_NEW_CHALLENGES, 0},
                      {SEASON_DETAILS_OBJECT, ByteConverter::Compress(season)},
                      {REMAINING_TIME_IN_SEASON, base::ToUnixMilliseconds(end)}};
}

Reply GetGameModes(const Request& request) {
  const int level = request.Sender().profile.level;
  std::vector<int> modes;
  for (const int unlockLevel : request.services.content.matches.modeUnlockLevels) {
    modes.push_back(level >= unlockLevel ? kModeOffered : kModeLocked);
  }
  return wire::Object{{ACTIVE_GAME_MODE, modes}};
}

// An offer with nothing in it. The code for "switched off" would stop the client from ever asking again.
Reply GetDailyReward(const Request&) {
  return wire::Object{{DAILY_REWARD_SUCCESS_CODE, 0}, {DAILY_REWARD_DETAILS, ""}};
}

// They announce leaderboard rewards, of which this server gives none.
Reply GetNotifications(const Request&) { return wire::Object{{GET_NOTIFICATION, kEmptyList}}; }

// A tier counts those who play in it, and the player who is looking at it.
Reply CountOnlinePlayers(const Request& request) {
  std::vector<int> byTier = request.game.PlayersByTier();
  for (int& count : byTier) ++count;
  return wire::Object{{PLAYERS_COUNT_IN_UI_ZONE, request.lobby.PlayerCount()},
                      {PLAYERS_COUNT_STRING_IN_GAME_PLAY_ZONE, byTier}};
}

}  // namespace server
