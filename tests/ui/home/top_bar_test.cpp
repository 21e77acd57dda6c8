/*
 * Checks the bar at the top of the home screen: the counters of coins and gems, the glint on them,
 * the ring round the level, and the profile panel that the bar opens. A counter runs to the new
 * balance from the number its text shows, not from a stored one, which is why some tests write the
 * text themselves before calling UpdateCurrency. Grouping marks must therefore be read back as
 * well as written.
 */
#include <gmock/gmock.h>

#include "engine/assets/localisation.h"
#include "support/game/home_fixture.h"
#include "support/log_capture.h"
#include "ui/home/top_bar/top_panel.h"

namespace {

using HomeTopBar = HomeFixture;

TEST_F(HomeTopBar, CountersRunToTheNewBalance) {
  Arrive([](UserDetails& profile) { profile.currentCoins = 1000, profile.cash = 12345; });
  EXPECT_EQ(game.TextOf("gemCounter"), "12,345");

  DataManager::UIData::AddCoins(600);
  // No frame has run since the coins were added, so the old number still stands.
  EXPECT_EQ(game.TextOf("coinCounter"), "1,000");
  game.Wait(0.625f);
  // The pattern takes in 1,290 to 1,319, around 1,300, which is halfway from 1,000 to 1,600. The
  // count must be over 0.7 seconds later.
  EXPECT_THAT(game.TextOf("coinCounter"), testing::MatchesRegex("1,(29|30|31)."));
  game.Wait(0.7f);
  EXPECT_EQ(game.TextOf("coinCounter"), "1,600");
}

TEST_F(HomeTopBar, ACountFromTheLargestBalanceStaysInRange) {
  Arrive();
  const auto bar = TopPanel::instance;
  // The count starts from the largest 64-bit number, ending in 807, and runs down to 100 less,
  // ending in 707. A double would round both ends to 9,223,372,036,854,775,808, one past the
  // range, so the steps need whole numbers.
  bar->coinsField.SetText("9223372036854775807");
  DataManager::UIData::playerDetails.currentCoins = std::numeric_limits<std::int64_t>::max() - 100;
  bar->UpdateCurrency(TopPanel::kCoins);
  game.Wait(0.5f);
  EXPECT_THAT(game.TextOf("coinCounter"), testing::StartsWith("9,223,372,036,854,775,7"));
}

TEST_F(HomeTopBar, ANewerCountReplacesAnOlder) {
  Arrive([](UserDetails& profile) { profile.currentCoins = 1000; });
  DataManager::UIData::AddCoins(600);
  // The balance is back at 1,000 while the count to 1,600 has barely begun. If that count ran on
  // beside the newer one, it could leave the wrong number at the end.
  DataManager::UIData::AddCoins(-600);
  game.Wait(2);
  EXPECT_EQ(game.TextOf("coinCounter"), "1,000");
}

// Screens that cover the whole canvas hide the bar and bring it back.
TEST_F(HomeTopBar, GlintsKeepTheirPaceHoweverOftenTheBarIsHidden) {
  Arrive();
  const engine::Object bar = TopPanel::instance->GetObject();
  // A frame passes in each state, so that the bar is really hidden and really shown again three
  // times.
  for (int i = 0; i < 3; ++i) {
    bar.SetActive(false);
    game.Frames(1);
    bar.SetActive(true);
    game.Frames(1);
  }
  base::Tracked listener;
  int glints = 0;
  game.Find("gemCounter").GetInChildren<engine::Animator>()->clipEntered.Add(&listener, [&](const auto&) {
    ++glints;
  });
  game.Wait(5.2f);
  // One glint after 5.2 seconds and two after 12.2. Were a further round of glints begun at each
  // return of the bar, there would be more.
  EXPECT_EQ(glints, 1);
  game.Wait(7);
  EXPECT_EQ(glints, 2);
}

TEST_F(HomeTopBar, ACountStartsFromWhateverNumberIsShown) {
  Arrive();
  const LogCapture log;
  const auto bar = TopPanel::instance;
  bar->coinsField.SetText("$ 1,200");
  bar->UpdateCurrency(TopPanel::kCoins);
  // The starting number is written at once, before any frame, without the sign and space that
  // stood before it.
  EXPECT_EQ(game.TextOf("coinCounter"), "1,200");

  // Text without a number gives no start for a count, so it stays as it is and the failure is
  // logged.
  bar->cashField.SetText("lots");
  bar->UpdateCurrency(TopPanel::kGems);
  EXPECT_EQ(game.TextOf("gemCounter"), "lots");
  EXPECT_TRUE(log.Contains("Cannot parse 'lots'"));
}

// Each count starts from the number shown, which the language before grouped in its own way.
TEST_F(HomeTopBar, CountersGroupAsTheLanguageDoesAndCountOnFromAnyGrouping) {
  Arrive([](UserDetails& profile) { profile.currentCoins = 11500; });
  const LogCapture log;
  // Each row adds 1,000 to the balance and starts from the text of the row before: French has to
  // read the German "12.500" as 12,500 and not as twelve and a half. French groups with a narrow
  // no-break space, Russian with a no-break space.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"de", "12.500"}, {"fr", "13\u202f500"}, {"ru", "14\u00a0500"}, {"en", "15,500"}};
  for (const auto& [language, shown] : cases) {
    ASSERT_TRUE(engine::SelectLocale(language));
    DataManager::UIData::AddCoins(1000);
    game.Wait(1.5f);
    EXPECT_EQ(game.TextOf("coinCounter"), shown) << language;
  }
  EXPECT_FALSE(log.Contains("Cannot parse"));
}

TEST_F(HomeTopBar, TheRingGoesRoundBeforeTheLevelChanges) {
  Arrive();
  const auto user = TopPanel::instance->topPanelUserSetter;
  const auto ring = game.Find("xpRing").As<engine::Image>();
  // From level 4 at 80 to level 5 at 20: the ring first fills to 1 with the 4 still shown, then
  // the level turns to 5, and the ring ends at 20 of 100, or 0.2.
  user->SetUserDetails(4, 80);
  user->UpdateUserLevelXP(5, 20);
  game.Wait(0.7f);
  EXPECT_EQ(ring.FillAmount(), 1);
  EXPECT_EQ(game.TextOf("profileButton"), "4");
  game.Wait(0.5f);
  EXPECT_EQ(game.TextOf("profileButton"), "5");
  game.Wait(1.5f);
  EXPECT_FLOAT_EQ(ring.FillAmount(), 0.2f);
}

TEST_F(HomeTopBar, TheProfileOpensAgainHoweverItWasClosed) {
  Arrive([](UserDetails& profile) { profile.totalMatchPlayed = 100, profile.totalWinings = 53; });
  // Each way of closing is followed by another opening, and after the last one the button must
  // still take taps.
  const std::function<void()> ways[] = {[&] { game.Tap("profilePanel/closeButton"); },
                                        [&] { game.PressBack(); },
                                        [&] {
                                          game.TapAt({0.5f, 0.03f});
                                        }};
  for (const auto& close : ways) {
    game.Tap("profileButton");
    game.Wait(0.5f);
    EXPECT_TRUE(game.Shows("Robin"));
    EXPECT_THAT(game.TextOf("winRatio"), testing::StartsWith("53%"));
    close();
    game.WaitUntilGone("profilePanel");
  }
  EXPECT_TRUE(game.Find("profileButton").As<engine::Button>().IsInteractable());
}

TEST_F(HomeTopBar, ANewPlayersStartingCoinsAreNotCountedAsWon) {
  Arrive();
  // Without starting coins, a count of 0 won would prove nothing.
  ASSERT_EQ(player.currentCoins, 2000);
  game.Tap("profileButton");
  game.Wait(0.5f);
  EXPECT_THAT(game.TextOf("coinsWon"), testing::StartsWith("0 "));
}

// The balance has its coin right by the number; medals and lifetime coins have a space between.
TEST_F(HomeTopBar, TheProfilesAmountsStandByTheirIcons) {
  Arrive([](UserDetails& profile) { profile.totalCoins = 5300; });
  game.Tap("profileButton");
  game.Wait(0.5f);
  const auto textOf = [&](std::string_view row) {
    // Reads the label's raw text, in which the icon is still a sprite tag, so the space after it
    // can be checked.
    const engine::Text label = game.Find(row).Property("label");
    return label.GetText();
  };
  EXPECT_EQ(textOf("medalsRow"), "<sprite=3> 0");
  EXPECT_EQ(textOf("lifetimeRow"), "<sprite=0> 5,300");
  EXPECT_EQ(textOf("balanceRow"), "<sprite=0>2,000");
}

}  // namespace
