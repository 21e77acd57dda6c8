/*
 * Checks the tabs under the home screen: which screen each one opens, how the back key and the
 * home button lead back, and how the buttons, badges and labels look meanwhile. The screens take
 * turns in currentPanel, which holds one child once a switch is done. Most tests use the fixture's
 * game; the HomeLayout tests start a game in a process of their own, because the size of the
 * window is set through the environment before the GameDriver is made.
 */
#include <cstdlib>

#include "core/records/player_prefs_constant.h"
#include "engine/application.h"
#include "engine/assets/localisation.h"
#include "engine/preferences.h"
#include "engine/world/camera.h"
#include "support/game/home_fixture.h"
#include "support/game/label_fit.h"
#include "support/game/logged_events.h"
#include "ui/home/tab_switch.h"
#include "ui/language/language_utils.h"

namespace {

using HomeTabs = HomeFixture;

TEST_F(HomeTabs, EachTabOpensItsScreenAndTheBackKeyLeadsHome) {
  Arrive();
  const auto home = ZureVodorDependencyManager::Instance;
  // Customise alone shows the set: the striker is active, a main camera exists and the flat tab
  // background is hidden. For the other three tabs all of this is reversed.
  const struct {
    const char *button, *screen;
    bool showsTheSet;
  } tabs[] = {{"tabCustomise", "customiseScreen", true},
              {"tabFriends", "friendsScreen", false},
              {"tabLeaderboard", "leaderboardScreen", false},
              {"tabShop", "shopScreen", false}};
  for (const auto& [button, screen, showsTheSet] : tabs) {
    SCOPED_TRACE(button);
    game.Tap(button);
    game.WaitFor(screen);
    // One child means that the screen before was taken down and not left underneath.
    EXPECT_EQ(home->currentPanel.Children().size(), 1u);
    EXPECT_EQ(home->striker.IsActive(), showsTheSet);
    EXPECT_EQ(static_cast<bool>(engine::Camera::Main()), showsTheSet);
    EXPECT_EQ(game.IsShown("tabBackground"), !showsTheSet);

    game.PressBack();
    game.WaitFor("homeScreen");
    EXPECT_TRUE(game.Find("tabHome").As<engine::Toggle>().IsOn());
    EXPECT_FALSE(game.Find(button).As<engine::Toggle>().IsOn());
  }
  // Four rounds of a tap and a back key make eight, so the way home is counted too.
  EXPECT_EQ(LoggedEvents("bottom_option_clicked_event").size(), 8u);
}

// A player of some weeks, with the promotion, the wheel, the gifts and the free coins at home and a banner
// under the tabs: on a tall narrow phone neither rail reaches the play and practice buttons.
TEST(HomeLayout, TheRailsEndAboveThePlayButtonsOnEveryShapeOfPhone) {
  for (const char* size : {"390x844", "360x780", "540x960"}) {
    RunInOwnProcess([&] {
      // The last argument replaces a value that is already set. The call has to come before the
      // GameDriver, which starts with this size.
      setenv("FOOTBALL_SIZE", size, 1);
      GameDriver game;
      engine::prefs::SetString(PlayerPrefsConstant::DATE_FIRST_OPENED, "2026-02-01");
      ReachHome(game, [](server::Player& player) {
        player.profile.currentCoins = 120;
        player.profile.totalMatchPlayed = 30;
      });
      game.WaitFor("BannerAd");
      game.WaitFor("freeCoins");
      game.Wait(1);
      std::vector<GameDriver::Box> buttons = game.BoxesOf("playButton");
      for (const GameDriver::Box& box : game.BoxesOf("practiceButton")) buttons.push_back(box);
      // With a button absent, the comparisons below would pass for want of anything to meet. A
      // failure here returns from the lambda only.
      ASSERT_EQ(buttons.size(), 2u) << size;
      for (const char* piece : {"livesCounter", "challengesButton", "leagueButton", "promotionButton",
                                "languageButton", "spinWheelButton", "giftsButton", "freeCoins"}) {
        const std::vector<GameDriver::Box> boxes = game.BoxesOf(piece);
        // A piece that is not on show has no boxes, and the loop below would then check nothing.
        EXPECT_FALSE(boxes.empty()) << piece << " at " << size;
        for (const GameDriver::Box& box : boxes) {
          for (const GameDriver::Box& button : buttons)
            EXPECT_FALSE(box.Meets(button)) << piece << " at " << size;
        }
      }
    });
  }
}

// The free coins' name reads on the smallest phone in every language: a long word breaks where its language
// allows rather than shrinking past reading.
// The free coins' name, and the word of full lives in their narrow counter ("COMPLET" shrank to 7.4 pixels).
TEST(HomeLayout, TheFreeCoinsNameAndFullLivesReadOnTheSmallestPhone) {
  static constexpr float kSmallestPixels = 10;
  static constexpr float kSmallestLivesPixels = 9;  // Of 10.8, their counter's size.
  RunInOwnProcess([] {
    setenv("FOOTBALL_SIZE", "320x568", 1);
    GameDriver game;
    ReachHome(game, [](server::Player& player) { player.profile.currentCoins = 120; });
    game.WaitFor("freeCoins");
    // One game serves all the languages: the locale is changed in place, and the trip to the shop
    // and back opens home again in the new one.
    for (const std::string& language : engine::AvailableLocales()) {
      ASSERT_TRUE(engine::SelectLocale(language));
      // The counter words its state when it opens.
      game.Tap("tabShop");
      game.WaitFor("shopScreen");
      game.Tap("tabHome");
      game.WaitFor("freeCoins");
      game.Wait(0.2f);
      const engine::Widget label = game.Find("freeCoinsLabel");
      EXPECT_GE(PixelsOf(label), kSmallestPixels) << label.As<engine::Text>().GetText() << " in " << language;
      const engine::Widget lives = game.Find("livesTimer");
      // Makes sure that the counter shows the word for full lives before its size is measured, and
      // not some other state. The capitals are made by the rules of the selected locale.
      EXPECT_EQ(lives.As<engine::Text>().GetText(),
                engine::LocaliseUpper(LanguageUtils::GetLocaleString("Full")))
          << language;
      EXPECT_GE(PixelsOf(lives), kSmallestLivesPixels)
          << lives.As<engine::Text>().GetText() << " in " << language;
    }
    // The loop leaves its last locale selected, so English is put back.
    ASSERT_TRUE(engine::SelectLocale("en"));
  });
}

// A hidden item that still moves has the whole window drawn again at every frame.
TEST_F(HomeTabs, NothingHiddenKeepsMoving) {
  Arrive();
  // The order matters: the play button is tapped first, while home is still on show, and the last
  // row leads home again, so that home is also checked after a return.
  const struct {
    const char *button, *screen;
  } tabs[] = {{"playButton", "tierScreen"},    {"tabCustomise", "customiseScreen"},
              {"tabFriends", "friendsScreen"}, {"tabLeaderboard", "leaderboardScreen"},
              {"tabShop", "shopScreen"},       {"tabHome", "homeScreen"}};
  for (const auto& [button, screen] : tabs) {
    SCOPED_TRACE(button);
    game.Tap(button);
    game.WaitFor(screen);
    game.Wait(0.5f);
    // The matcher prints the list when it fails, which names the animations at fault.
    EXPECT_THAT(game.AnimationsOutOfSight(), testing::IsEmpty());
  }
}

TEST_F(HomeTabs, HomeIsNotReloadedWhileItIsOnShow) {
  Arrive();
  // Found before the tap on purpose: if home were built again, this handle would no longer lead to
  // a living widget.
  const auto screen = game.Find("homeScreen");
  game.Tap("tabHome");
  game.Wait(0.5f);
  EXPECT_TRUE(screen);
  // The one request is that of the arrival; a reload would have sent another.
  EXPECT_EQ(game.Server().CountRequests("get_notifications"), 1);
}

TEST_F(HomeTabs, TheHomeButtonLeadsBackFromTheTiers) {
  Arrive();
  game.Tap("playButton");
  // The current tab changes at once, within the tap, while the home screen takes longer to go.
  EXPECT_EQ(TabSwitch::Instance->CurrentTab(), Tabs::TIER);
  game.WaitUntilGone("homeScreen");
  game.Tap("tabHome");
  game.WaitFor("homeScreen");
}

TEST_F(HomeTabs, OnlyTheLastOfTwoSwitchesInAFrameIsShown) {
  Arrive();
  // No frame runs between the two calls, so the second overtakes the first before anything is
  // shown.
  TabSwitch::Instance->ShowFriends();
  TabSwitch::Instance->ShowShop();
  game.Wait(0.5f);
  EXPECT_TRUE(game.IsShown("shopScreen"));
  // The friends screen must not have been left under the shop.
  EXPECT_EQ(ZureVodorDependencyManager::Instance->currentPanel.Children().size(), 1u);
}

// The chosen button takes a third more room, and its icon keeps its shape.
TEST_F(HomeTabs, TheChosenButtonIsStretchedAcrossWithoutItsIcon) {
  Arrive();
  game.Tap("tabShop");
  game.Wait(0.5f);
  // The face is stretched across only, and the icon is scaled by the inverse to undo it: with a
  // face of 1.333 the icon has to be at about 0.750, so that their product is 1. The button that
  // is not chosen keeps 1 for both.
  const struct {
    const char* button;
    float stretch;
  } buttons[] = {{"tabShop", 1.333f}, {"tabHome", 1}};
  for (const auto& [button, stretch] : buttons) {
    SCOPED_TRACE(button);
    const auto face = game.Find(fmt::format("{}/face", button)).As<engine::Widget>();
    const auto icon = game.Find(fmt::format("{}/icon", button)).As<engine::Widget>();
    EXPECT_NEAR(face.Scale().x, stretch, 1e-4);
    EXPECT_EQ(face.Scale().y, 1);
    EXPECT_NEAR(face.Scale().x * icon.Scale().x, 1, 1e-4);
    EXPECT_EQ(icon.Scale().y, 1);
  }
  EXPECT_EQ(game.Find("tabShop/icon").As<engine::Widget>().Size(),
            game.Find("tabHome/icon").As<engine::Widget>().Size());
}

TEST_F(HomeTabs, BadgesCountNewThingsUntilTheirTabIsOpened) {
  Arrive([](UserDetails& profile) {
    // Two items give the badge "2" and three requests give "3"; the shop has nothing new and so
    // shows no badge.
    profile.unexploredAssetList = {"104redstripes", "107gold000000"};
    profile.unseenFriendRequestCount = 3;
  });
  EXPECT_EQ(game.TextOf("tabCustomise/badge"), "2");
  EXPECT_EQ(game.TextOf("tabFriends/badge"), "3");
  EXPECT_FALSE(game.IsShown("tabShop/badge"));

  game.Tap("tabCustomise");
  EXPECT_FALSE(game.IsShown("tabCustomise/badge"));
  game.Tap("tabFriends");
  // The two badges differ. The one on customise is hidden only while its tab is open and returns
  // on leaving it, whereas the one on friends stays away after its tab has been visited.
  EXPECT_TRUE(game.IsShown("tabCustomise/badge"));
  game.Tap("tabHome");
  EXPECT_FALSE(game.IsShown("tabFriends/badge"));
}

TEST_F(HomeTabs, TheBackKeyClosesWhatIsOpenBeforeItOffersToQuit) {
  Arrive();
  for (const auto& [opener, control] :
       {std::pair("profileButton", "profilePanel"), {"languageButton", "language_es"}}) {
    game.Tap(opener);
    game.WaitFor(control);
    game.Wait(0.5f);
    game.PressBack();
    game.WaitUntilGone(control);
    game.Wait(0.5f);
    // One press closes one thing: half a second after the popup has gone, the same press has not
    // gone on to offer quitting.
    EXPECT_FALSE(game.IsShown("quitPanel"));
  }

  // With nothing open, the back key now brings up the quit panel. Declining it must leave the game
  // running and the key able to offer it again.
  game.PressBack();
  game.Tap("keepPlayingButton");
  game.WaitUntilGone("quitPanel");
  EXPECT_FALSE(engine::IsQuitting());

  game.PressBack();
  game.Tap("quitButton");
  EXPECT_TRUE(engine::IsQuitting());
}

}  // namespace
