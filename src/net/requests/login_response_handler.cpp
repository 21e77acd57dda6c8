/*
 * Checks the replies to the login requests and writes them into UIData. The readers here take a
 * reply into locals first and store it once nothing has thrown, then pass the news on to caches,
 * analytics or the signals of UILogin. The profile has to come first: the season reader looks at
 * its challengeEnabled, and the catalogue branch passes on the version stored with it.
 */
#include "ads_analytics/analytics/loading_screen_events.h"
#include "core/cache/catalogue_cache.h"
#include "core/cache/user_local_data_util.h"
#include "core/records/leaderboard.h"
#include "core/session/data_manager.h"
#include "net/requests/envelope.h"
#include "net/requests/login_handlers.h"
#include "net/session/ui_login.h"
#include "net/session/user_details_util.h"

using namespace NetworkConstants;
namespace UIData = DataManager::UIData;

namespace {

// Being new is news of this one login: a start from the cache must not ask for the name again.
void CacheProfile() {
  // With isNewPlayer true, UpdateUserDetails runs while the stored flag is false, and the session
  // has true again afterwards.
  const bool isNewPlayer = std::exchange(UIData::playerDetails.isNewPlayer, false);
  UserLocalDataUtil::UpdateUserDetails();
  UIData::playerDetails.isNewPlayer = isNewPlayer;
}

void ReceiveUserDetailsResponse(const wire::Object& data) {
  base::log::Debug("dataReceive:\n{}", data.GetBytes(SFSCustom::JSON).size());
  UserDetails profile = Envelope::UnpackProfile(data);
  const int bagSkipTime = Envelope::Count<std::int16_t>(data, BAG_REDUCTION_TIME);
  const bool hasPractice = data.GetBool(IS_PRACTICE_MODE_AVAILABLE);
  const bool showsTiers = data.GetBool(IS_TIER_VISIBLE);
  const auto customisationVersion = data.Get<std::uint8_t>(CUSTOMISATION_DATA_VERSION);
  const auto shopVersion = data.Get<std::uint8_t>(SHOP_DATA_VERSION);
  const std::string experiment = data.GetString(AB_TEST_EXPERIMENT_NAME);
  const std::string group = data.GetString(AB_TEST_GROUP_NAME);

  // Nothing above has touched UIData, so a field that cannot be read leaves the earlier profile
  // and versions whole. Store before the calls below: SetUpUser and the cache calls are given
  // nothing from this reply.
  UIData::playerDetails = std::move(profile);
  UIData::bagSkipTimeInMinutes = bagSkipTime;
  UIData::isPracticeModeAvaliable = hasPractice;
  UIData::isTierVisible = showsTiers;
  UIData::customisationDataVersion = customisationVersion;
  UIData::shopDataVersion = shopVersion;
  UserDetailsUtil::SetUpUser();
  CacheProfile();
  UserLocalDataUtil::UpdateExtraDataFromUserLogin();
  if (!experiment.empty() && !group.empty()) {
    FirebaseUtilsUI::LoadingScreenEvents::TestGroupEvent(experiment, group);
  }
}

void ReceiveSeasonResponse(const wire::Object& data) {
  // Without challenges the reply is dropped unread: nothing is checked or stored, and
  // challengesDataReceived stays silent.
  if (!UIData::playerDetails.challengeEnabled) return;
  auto challenges = Envelope::Unpack<std::vector<ChallengeObject>>(data, DAILY_CHALLENGES_FOR_TODAY);
  auto achievements = Envelope::Parse<std::vector<ChallengeObject>>(data, ACHIEVEMENT_LIST);
  auto season = Envelope::Unpack<SeasonObject>(data, SEASON_DETAILS_OBJECT);
  Envelope::RequireSoundSeason(season);
  Envelope::RequireSoundChallenges(challenges);
  Envelope::RequireSoundChallenges(achievements);
  // A challenge without parts could never be shown or finished.
  std::erase_if(challenges, [](const ChallengeObject& challenge) { return challenge.totalParts <= 0; });
  // The soundness checks have already run over the full lists, so an entry removed here was
  // checked too. With totalParts of 3, 0 and 1, the first and the last stay.
  std::erase_if(achievements, [](const ChallengeObject& challenge) { return challenge.totalParts <= 0; });
  const int medals = Envelope::Count(data, CURRENT_MEDALS_COUNT);
  const int totalMedals = Envelope::Count(data, TOTAL_MEDALS_COUNT);
  const int gemPrice = Envelope::Count(data, GEM_FOR_NEW_CHALLENGES);
  const std::string bagType = data.GetString(BAG_TYPE_FOR_ACHIEVEMENT);
  // The season's end, which the home button adds a day to.
  const std::int64_t seasonEnd = Envelope::UnixMilliseconds(data, REMAINING_TIME_IN_SEASON);

  UIData::challengesObjectList = std::move(challenges);
  UIData::achievementObjectList = std::move(achievements);
  UIData::medalsCount = medals;
  UIData::totalMedalsEarned = totalMedals;
  UIData::achievementRewardBagType = bagType;
  UIData::unlockChallengesGemCount = gemPrice;
  // Read the level before the next line moves the season away.
  UIData::seasonRewardProgress = season.currentLevel;
  UIData::seasonObject = std::move(season);
  UIData::seasonRefreshTimeLeft = seasonEnd;
  // Fires last, so that listeners find the lists, medals and season of the same reply. Without a
  // UILogin the data is stored all the same.
  if (const auto session = UILogin::Instance()) session->challengesDataReceived.SafeInvoke();
}

void ReceiveLeagueResponse(const wire::Object& data) {
  base::log::Debug("league data: {}", data.GetString(LEAGUE_OBJECT));
  LeagueNetworkObject league;
  try {
    league = Envelope::Parse<LeagueNetworkObject>(data, LEAGUE_OBJECT);
    // An index must fit both lists, so the shorter one sets the limit: 5 names and 4 colours allow
    // 0 to 3. An empty list makes the range 0 to -1, which no index meets.
    const auto count = std::min(std::ssize(league.leagueNameList), std::ssize(league.colorCodeList));
    Envelope::RequireInRange("oldLeagueIndex", league.oldLeagueIndex, 0, count - 1);
    Envelope::RequireInRange("newLeagueIndex", league.newLeagueIndex, 0, count - 1);
  } catch (const std::exception& error) {
    // A bad league ends here and not in the router, for which the reply then counts as handled.
    // The stored league stays as it was.
    return base::log::Error("error while receving leagues data: {}", error.what());
  }

  UIData::leagueNameList = std::move(league.leagueNameList);
  UIData::colorCodeList = std::move(league.colorCodeList);
  UIData::oldLeagueIndex = league.oldLeagueIndex;
  UIData::newLeagueIndex = league.newLeagueIndex;
  if (const auto session = UILogin::Instance()) session->leagueDataReceived.SafeInvoke();
}

}  // namespace

void LoginResponseHandler::ReceiveResponse(const wire::Object& data, std::string_view response) {
  if (response == READ_USER_DETAILS) {
    ReceiveUserDetailsResponse(data);
  } else if (response == READ_CUSTOMISATIONS_DETAILS) {
    CustomLocalDataUtil::ReceiveCustomiseDetailsResponse(data, UIData::customisationDataVersion);
  } else if (response == GET_SEASON_DETAILS) {
    ReceiveSeasonResponse(data);
  } else if (response == GET_LEAGUE_DETAILS) {
    ReceiveLeagueResponse(data);
  }
}
