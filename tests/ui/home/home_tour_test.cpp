/*
 * Walks the home screen once for each language that TourLanguages returns and takes a screenshot
 * at every stop. The language is set before the arrival, and the stops keep a fixed order, since
 * each tap needs the screen that the step before it left open.
 */
#include "support/game/home_fixture.h"
#include "support/game/tour_languages.h"
#include "ui/language/current_language.h"

namespace {

class HomeTour : public HomeFixture, public testing::WithParamInterface<std::string> {
 protected:
  void Walk(const std::string& language) {
    const auto shoot = [&](std::string_view control, std::string_view name) {
      game.WaitFor(control);
      game.Wait(0.6f);
      game.Screenshot(fmt::format("home_{}_{}", language, name));
    };
    const auto close = [&](std::string_view popup) {
      game.Tap(fmt::format("{}/closeButton", popup));
      game.WaitUntilGone(popup);
    };

    CurrentLanguage::SetCode(language);
    // The winning run brings up the prompt to rate the app, so it is pictured and closed before
    // the home screen itself can be.
    ArriveOnAWinningRun();
    shoot("rateApp", "rate");
    close("rateApp");
    shoot("homeScreen", "main");
    game.Tap("profileButton");
    shoot("profilePanel", "profile");
    game.Tap("settingsTab");
    shoot("settingsPage", "settings");
    close("profilePanel");
    game.PressBack();
    shoot("quitPanel", "quit");
    close("quitPanel");
    game.Tap("tabCustomise");
    shoot("customiseScreen", "customise");
    game.Tap("tabFriends");
    shoot("friendsScreen", "friends");
    game.Tap("tabLeaderboard");
    shoot("leaderboardScreen", "leaderboard");
    game.Tap("tabShop");
    shoot("shopScreen", "shop");
  }
};

TEST_P(HomeTour, EveryTabAndPopup) { Walk(GetParam()); }

INSTANTIATE_TEST_SUITE_P(In, HomeTour, testing::ValuesIn(TourLanguages()));

}  // namespace
