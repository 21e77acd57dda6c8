/*
 * Checks the popup in which the player chooses the language of the game. Choosing the language
 * already spoken, like the other ways out, only closes it. Choosing another stores its code under
 * "SelectedLanguage" and takes the game through the loading scene back to home, where the popup
 * and the buttons speak the new language. The tests start from whichever locale is selected on
 * arrival and do not assume one.
 */
#include "core/scenes/game_scene_manager.h"
#include "engine/assets/localisation.h"
#include "engine/preferences.h"
#include "support/game/home_fixture.h"
#include "ui/language/language_selection_popup.h"

namespace {

class LanguageTour : public HomeFixture {
 protected:
  void OpenPopup() {
    game.Tap("languageButton");
    game.Wait(0.5f);
  }
};

TEST_F(LanguageTour, ThePopupClosesWithoutARestartUnlessAnotherLanguageIsChosen) {
  Arrive();
  const std::string spoken = engine::SelectedLocale();
  game.Tap("languageButton");
  game.Frames(2);
  // Too early: it is still opening.
  engine::Find<LanguageSelectionPopup>()->OnLanguageSelected(spoken == "es" ? "fr" : "es");
  game.Wait(0.5f);
  // The early choice was ignored and the list is still open. A greater y is higher up, so Spanish
  // stands above English.
  EXPECT_GT(game.Find("language_es").Position().y, game.Find("language_en").Position().y);

  const std::function<void()> waysOut[] = {
      [&] { game.Tap("language_" + spoken); },
      [&] { game.Tap("closeButton"); },
      [&] {
        game.TapAt({0.5f, 0.05f});
      },
      [&] { game.PressBack(); },
  };
  for (const auto& close : waysOut) {
    close();
    game.WaitUntilGone("language_en", 1);
    // Long enough for a restart to show, had one been started by mistake.
    game.Wait(3);
    EXPECT_TRUE(game.CanTap("playButton"));
    // Each way out needs an open popup, so every round ends by opening it for the next.
    OpenPopup();
  }
  EXPECT_EQ(engine::prefs::GetString("SelectedLanguage"), spoken);
}

TEST_F(LanguageTour, ChoosingChineseRestartsTheGameInIt) {
  struct Chinese {
    std::string code, notice, heading;
  };
  const Chinese written[] = {{"zh-Hans", "Applying 简体中文...", "语言"},
                             {"zh-Hant", "Applying 繁體中文...", "語言"}};
  Arrive();
  // If Simplified Chinese is already spoken, Traditional is chosen, since picking the spoken
  // language would close the popup without a restart.
  const Chinese& chosen = written[engine::SelectedLocale() == written[0].code ? 1 : 0];
  OpenPopup();
  game.Screenshot("language_popup_en");

  game.Tap("language_" + chosen.code);
  game.Wait(1);
  EXPECT_EQ(game.TextOf("ReloadNotification"), chosen.notice);
  EXPECT_FALSE(game.CanTap("playButton"));
  EXPECT_EQ(engine::prefs::GetString("SelectedLanguage"), chosen.code);
  game.Screenshot("language_applying");
  // The back key must not call off a restart that has been announced.
  game.PressBack();

  game.WaitUntil([] { return GameSceneManager::IsIn(GameSceneManager::Scenes::LOADING); }, 2);
  WaitForHome(game);
  OpenPopup();
  EXPECT_TRUE(game.Shows(chosen.heading));
  game.Screenshot("language_popup_zh");
}

// Every language is left once and chosen once, by taps, each time with a restart, from the one that the game
// speaks at first round to it again.
TEST_F(LanguageTour, TheChooserSwitchesFromEachLanguageToAnother) {
  const std::vector<std::string> round = {"en",      "es",      "fr", "nl", "uk", "de",
                                          "zh-Hans", "zh-Hant", "it", "ru", "tr", "pt"};
  Arrive();
  // The round is turned to begin at the spoken language, and that language is added again at the
  // end. Starting from "fr", the cycle runs from "fr" to "pt", then "en", "es" and "fr": 13
  // entries for 12 switches.
  const auto first = std::ranges::find(round, engine::SelectedLocale());
  ASSERT_NE(first, round.end()) << engine::SelectedLocale();
  std::vector<std::string> cycle(first, round.end());
  cycle.insert(cycle.end(), round.begin(), first);
  cycle.push_back(cycle.front());
  OpenPopup();
  // Down the first column, then down the second.
  const std::string order[] = {"es",      "fr",      "nl", "uk", "de", "en",
                               "zh-Hans", "zh-Hant", "it", "ru", "tr", "pt"};
  for (std::size_t i = 1; i < std::size(order); ++i) {
    const Vec2 above = game.Find("language_" + order[i - 1]).Position();
    const Vec2 below = game.Find("language_" + order[i]).Position();
    // Entries 0 to 5 fill the first column and 6 to 11 the second. Entry 6, "zh-Hans", starts the
    // new column and so only has to lie to the right of "en"; each of the others has the same x as
    // the one before it and a lower y.
    EXPECT_TRUE(i == 6 ? below.x > above.x : below.y < above.y && below.x == above.x) << order[i];
  }
  game.PressBack();
  game.WaitUntilGone("language_en", 1);
  game.Wait(0.5f);

  for (std::size_t step = 1; step < std::size(cycle); ++step) {
    const std::string& code = cycle[step];
    OpenPopup();
    // The popup's heading must be in the language chosen a step earlier, which shows that the
    // restart took effect. On failure, the texts on show are printed.
    ASSERT_TRUE(game.Shows(*engine::FindText("Language", cycle[step - 1])))
        << cycle[step - 1] << ": " << fmt::format("{}", fmt::join(game.VisibleTexts(), " | "));
    game.Tap("language_" + code);
    // Home is on show before the restart too, so the loading scene has to be seen first; otherwise
    // the wait for home could end on the old screen.
    game.WaitUntil([] { return GameSceneManager::IsIn(GameSceneManager::Scenes::LOADING); }, 3);
    WaitForHome(game);
    EXPECT_EQ(engine::prefs::GetString("SelectedLanguage"), code);
    EXPECT_TRUE(game.Shows(*engine::FindText("Play_Button", code))) << code;
  }
}

}  // namespace
