#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "base/clock.h"
#include "core/session/data_manager.h"
#include "progression/leagues/leagues_manager.h"
#include "server/progression/progression.h"
#include "support/game/bag_records.h"
#include "support/game/login_flows.h"
#include "support/game/tour_languages.h"
#include "support/temporary_folder.h"
#include "ui/language/current_language.h"

namespace {

using namespace std::chrono_literals;

class ReturningPlayerTour : public testing::TestWithParam<std::string> {};

// A player comes back the next day to a full row of bags, one of which finished unlocking while he was away,
// a day of the calendar to collect, a prize of the wheel that he never took, a board's prize and a league
// lower than the one he last saw. The popups at home come one at a time, and each is answered.
TEST_P(ReturningPlayerTour, ThePopupsThatWaitAtHome) {
  const std::string language = GetParam();
  const TemporaryFolder data;
  RunInOwnProcess([&] {
    GameDriver game({.dataFolder = data.Path(), .offersDailyRewards = true});
    CurrentLanguage::SetCode(language);
    ReachHome(game, [&](server::Player& server) {
      server.profile.isAdDisabled = true;
      server.profile.totalMatchPlayed = 12;
      server.profile.rankingForMatchMaking = 1160;
      server.profile.bagDetails.bags = {Bag("a", "ADVANCE", 1, 5h), Bag("b", "BASIC", 0), Bag("c", "PRO", 2),
                                        Bag("d", "BASIC", 0)};
      server.progress.calendarStart = base::FormatTime(game.Clock().Now() - 24h, "yyyy-MM-dd");
      server.progress.calendarClaimed = {0};
    });
    // Gone as a closed app goes, with nothing said on the way out.
    std::fflush(nullptr);
    _exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
  });
  RunInOwnProcess([&] {
    GameDriver game({.dataFolder = data.Path(),
                     .startTime = base::ManualClock::kDefaultStart + 26h,
                     .offersDailyRewards = true});
    CurrentLanguage::SetCode(language);
    game.Server()->EditPlayer(kKnownUserId, [&](server::Player& server) {
      server.progress.leagueShown = 3;
      server.progress.boardRewards = {
          {.id = "prize-1", .board = 0, .period = "2026-12-28", .rank = 2, .xp = 480, .bag = "BASIC"}};
      server::PendingSpin spin{.source = server::SpinSource::Home, .slot = 5, .spun = true};
      for (int i = 0; i < 8; ++i)
        spin.wheel.push_back({.kind = server::Prize::kCoins, .amount = 100 * (i + 1), .weight = 1});
      server.profile.unclaimedSpinRewards = server::progression::StoredForm(spin.wheel[5]);
      server.progress.spin = spin;
    });
    const auto shoot = [&](std::string_view control, std::string_view name) {
      game.WaitFor(control);
      game.Wait(0.8f);
      game.Screenshot(fmt::format("returning_{}_{}", language, name));
    };
    shoot("dailyRewards/claimArea", "calendar");
    game.Tap("dailyRewards/claimArea");
    game.WaitUntilGone("dailyRewards");
    shoot("rewardPopup/tapToClaim", "wheel_prize");
    game.PressBack();
    game.WaitUntilGone("rewardPopup");
    shoot("leaderboardReward/collectButton", "board_prize");
    game.PressBack();
    game.WaitUntilGone("leaderboardReward");
    game.WaitFor("leaguePanel");
    // The ladder settles, and its result fades in.
    game.WaitUntil([] { return LeaguesManager::Instance && LeaguesManager::Instance->IsIdle(); });
    game.Wait(0.6f);
    game.Screenshot(fmt::format("returning_{}_league", language));
    game.PressBack();
    game.WaitUntilGone("leaguePanel");
    shoot("readySlot", "home");
    // The back key took the wheel's prize, and the balance agrees with the server's.
    EXPECT_FALSE(DataManager::UIData::playerDetails.unclaimedSpinRewards);
    EXPECT_EQ(DataManager::UIData::playerDetails.currentCoins, ProfileOnServer(game).currentCoins);
  });
}

INSTANTIATE_TEST_SUITE_P(In, ReturningPlayerTour, testing::ValuesIn(TourLanguages()));

}  // namespace
