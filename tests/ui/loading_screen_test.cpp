/*
 * Plays the start of the game up to home: the loading bar, the splash, the panels for a lost
 * connection and an outdated app, and the entry of a name. Each test has its own GameDriver, whose
 * server can be told to delay, refuse or drop, and is asked afterwards what it received and
 * stored. LoadingTour walks through the panels in one run, so each step relies on the server
 * settings left by the step before.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <utility>

#include "core/records/protocol/network_constants.h"
#include "core/scenes/splash_screen.h"
#include "engine/preferences.h"
#include "support/game/login_flows.h"
#include "support/game/tour_languages.h"
#include "ui/language/current_language.h"

namespace {

using NetworkConstants::UPDATE_NAME;

TEST(NameEntry, WantsThreeCharactersAndNoGuestNameAndSavesOnce) {
  GameDriver game;
  game.WaitFor("namePanel");
  const auto field = game.Find("nameInput").As<engine::InputField>();
  // Invisible characters and those that turn the text around count for nothing, as on the server.
  for (const char* tooShort :
       {"", "Jo", "小明", " a ", "\u200b\u200c\u200d\u2060", "\u202e\u202d\u2066Jo", "\u3164\u3164\u3164"}) {
    // The minimum counts characters, not bytes: "小明" takes six bytes in UTF-8 but is only two
    // characters. Spaces around a name don't help either, so " a " is too short.
    field.SetText(tooShort);
    EXPECT_FALSE(game.CanTap("saveNameButton")) << tooShort;
  }
  field.SetText("Guest7");
  game.Tap("saveNameButton");
  EXPECT_TRUE(game.Shows("Please choose a different username"));

  // The bare word is accepted although "Guest7" was refused.
  field.SetText("guest");
  const auto save = game.Find("saveNameButton").As<engine::Button>();
  // Invoking the event directly puts both clicks in the same frame, before any reply can arrive,
  // and still only one request may go out.
  save.OnClick().SafeInvoke();
  save.OnClick().SafeInvoke();
  WaitForHome(game);
  EXPECT_EQ(game.Server().CountRequests(UPDATE_NAME), 1);
  EXPECT_EQ(ProfileOnServer(game).userName, "guest");
}

TEST(NameEntry, ClosingItKeepsTheGuestName) {
  GameDriver game;
  game.Tap("namePanel/closeButton");
  WaitForHome(game);
  EXPECT_THAT(ProfileOnServer(game).userName, testing::StartsWith("Guest"));
  EXPECT_EQ(game.Server().CountRequests(UPDATE_NAME), 0);
}

TEST(NameEntry, DecliningTheTermsStoresNoTypedName) {
  GameDriver game;
  game.Tap("nameInput");
  // The name is typed before the terms are declined, so there is one that could wrongly be stored.
  game.Type("Marta");
  game.Tap("termsToggle");
  game.Tap("continueAsGuestButton");
  WaitForHome(game);
  EXPECT_THAT(ProfileOnServer(game).userName, testing::StartsWith("Guest"));
}

// A line thinner than a pixel can fall between two rows of pixels and not be drawn at all: at 375x667 the
// terms' link stood without its underline, as plain words beside the underlined privacy link.
TEST(NameEntry, BothLinksAreUnderlinedOnEveryShapeOfPhone) {
  for (const auto& [size, height] : {std::pair{"375x667", 667}, {"320x568", 568}, {"430x932", 932}}) {
    RunInOwnProcess([&] {
      setenv("FOOTBALL_SIZE", size, 1);
      GameDriver game;
      game.WaitFor("namePanel");
      const std::vector<GameDriver::Box> lines = game.BoxesOf("underline");
      // Without this check the loop below would pass with no lines at all.
      ASSERT_EQ(lines.size(), 2u) << size;
      // Boxes are measured in fractions of the screen, so the height turns them into pixels: at
      // 667, a line of 0.001 is 0.667 pixels and fails, and one of 0.0015 just passes.
      for (const GameDriver::Box& line : lines) EXPECT_GE((line.max.y - line.min.y) * height, 1) << size;
    });
  }
}

TEST(Splash, CyclesItsUntranslatedDotsEveryHalfSecond) {
  GameDriver game;
  engine::prefs::SetString(CurrentLanguage::LANGUAGE_KEY, "de");
  game.WaitFor("namePanel");
  ASSERT_TRUE(game.Shows("Speichern")) << "the test needs the game to speak German";
  engine::Find<SplashScreen>()->ShowSplashScreen(true);
  game.Frames(1);
  std::vector<std::string> shown;
  // Four readings half a second apart cover the whole cycle and its return from three dots to one.
  for (int step = 0; step < 4; ++step) {
    shown.push_back(game.TextOf("splashLoadingText"));
    game.Wait(0.5f);
  }
  EXPECT_THAT(shown, testing::ElementsAre("Loading.", "Loading..", "Loading...", "Loading."));
  engine::Find<SplashScreen>()->ShowSplashScreen(false);
  EXPECT_FALSE(game.IsShown("splash"));
}

class LoadingTour : public testing::TestWithParam<std::string> {
 protected:
  void Shoot(std::string_view name) {
    game.Wait(0.4f);
    game.Screenshot(fmt::format("loading_{}_{}", GetParam(), name));
  }

  GameDriver game;
};

TEST_P(LoadingTour, ShowsEveryPanel) {
  engine::prefs::SetString(CurrentLanguage::LANGUAGE_KEY, GetParam());
  // Holding the replies back keeps the loading bar on show. The pattern below accepts 66 to 83,
  // and only as a whole number after a space or the sign.
  game.Server().DelayReplies(1000);
  game.Wait(4);
  // The sign stands where the language puts it: "68%", "68 %", "%68".
  EXPECT_THAT(game.VisibleTexts(),
              Contains(testing::AllOf(testing::ContainsRegex("[ %](6[6-9]|7[0-9]|8[0-3])([^0-9]|$)"),
                                      testing::HasSubstr("%"))));
  Shoot("1_bar");
  engine::Find<SplashScreen>()->ShowSplashScreen(true);
  Shoot("2_splash");
  engine::Find<SplashScreen>()->ShowSplashScreen(false);

  game.WaitFor("noInternetPanel");
  Shoot("3_no_internet");
  // The held replies have led to the no-internet panel. They must flow again before the retry,
  // which then meets a server that wants a newer app.
  game.Server().DelayReplies(0);
  game.Server()->Settings().oldestAppVersion = "9.0";
  game.Tap("tryAgainButton");
  game.WaitFor("updatePanel");
  Shoot("4_update");

  game.Server()->Settings().oldestAppVersion = "1.0";
  // No button is tapped here: once the version is accepted again, dropping the connections is what
  // takes the game on to the name panel.
  game.Server().DropConnections();
  game.WaitFor("namePanel");
  Shoot("5_name_empty");
  game.Type("Marta");
  Shoot("6_name");
  game.Tap("termsToggle");
  game.WaitFor("privacyPopup");
  Shoot("7_privacy");
}

INSTANTIATE_TEST_SUITE_P(Languages, LoadingTour, testing::ValuesIn(TourLanguages()));

}  // namespace
