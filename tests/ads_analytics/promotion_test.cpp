/*
 * Checks the promotion of another app, from the day count and match history behind it to the
 * button and banner on the home screen. Whether the button shows depends on the stored date of the
 * first opening, so the screen tests write an old date before they go home. The tour then opens
 * and closes the banner in several ways, counts the screen views this logs, and ends with the tap
 * that opens the store.
 */
#include <gmock/gmock.h>

#include "ads_analytics/promotion/date_time_logic.h"
#include "ads_analytics/promotion/match_tracker.h"
#include "core/records/player_prefs_constant.h"
#include "engine/assets/localisation.h"
#include "engine/preferences.h"
#include "platform/device/local_device.h"
#include "platform/settings.h"
#include "support/game/label_fit.h"
#include "support/game/logged_events.h"
#include "support/game/login_flows.h"
#include "ui/popups/dependency_manager.h"

namespace {

using namespace testing;
using PlayerPrefsConstant::DATE_FIRST_OPENED;

TEST(Promotion, DaysCountFromTheFirstOpeningWhichIsRepairedWhenUnreadable) {
  GameDriver game;
  const struct {
    const char* stored;
    int days;
    bool isDue;
  } cases[] = {
      {"2026-02-26", 4, true}, {"2026-03-01", 1, false}, {"2026-03-09", -7, false}, {"soon", 0, false}};
  for (const auto& c : cases) {
    engine::prefs::SetString(DATE_FIRST_OPENED, c.stored);
    // The game's clock stands at 2 March 2026. From 26 February that is 4 days, enough for the 3
    // asked for; from 1 March it is 1, and 9 March lies ahead and gives -7. "soon" is not a date
    // and counts as 0 days.
    EXPECT_EQ(DateTimeLogic::DaysPassedSinceFirstOpened(3), c.isDue) << c.stored;
    EXPECT_EQ(DateTimeLogic::GetDaysFirstOpened(), c.days) << c.stored;
  }
  // The unreadable case has to be the last one, as its repaired value, today's date, is what is
  // read here.
  EXPECT_EQ(engine::prefs::GetString(DATE_FIRST_OPENED), "2026-03-02");
}

TEST(Promotion, TheMatchHistoryKeepsTheLastThreeNewestFirst) {
  using enum MatchTracker::MatchStatus;
  GameDriver game;
  MatchTracker::LogNewMatchStatus(WIN);
  // One match is known, so the second place is filled with UNTRACKED.
  EXPECT_THAT(MatchTracker::GetMatchHistory(2), ElementsAre(WIN, UNTRACKED));

  for (const auto status : {LOSS, WIN, WIN}) MatchTracker::LogNewMatchStatus(status);
  // Four matches were logged and the oldest WIN has dropped out. Asking for 5 returns the three
  // that are kept, without filling up.
  EXPECT_THAT(MatchTracker::GetMatchHistory(5), ElementsAre(WIN, WIN, LOSS));
}

TEST(Promotion, ANewPlayerIsLeftInPeace) {
  GameDriver game;
  ReachHome(game);
  // Shows that the home screen is really up; otherwise the missing button below would prove
  // nothing.
  EXPECT_TRUE(game.IsShown("playButton"));
  EXPECT_FALSE(game.IsShown("promotionButton"));
}

// The chip under the button says "free" at its full size in every language, "Ücretsiz" and "Безкоштовно" too.
TEST(Promotion, TheChipHoldsItsWordInEveryLanguage) {
  GameDriver game;
  engine::prefs::SetString(DATE_FIRST_OPENED, "2026-02-01");
  ReachHome(game);
  game.WaitFor("promotionButton");
  for (const std::string& language : engine::AvailableLocales()) {
    ASSERT_TRUE(engine::SelectLocale(language));
    game.Frames(2);
    const std::vector<engine::Widget> labels = LabelsUnder(game.Find("promotionButton"));
    // With exactly one label under the button, labels[0] is sure to be the chip's word.
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_GE(FitOf(labels[0]).shownSize, 9.5f) << language << ": " << labels[0].As<engine::Text>().GetText();
  }
  // The loop leaves its last language selected, so English is put back.
  ASSERT_TRUE(engine::SelectLocale("en"));
}

TEST(PromotionTour, TheBannerOpensTheStoreAndClosesOnceHoweverItIsClosed) {
  GameDriver game;
  engine::prefs::SetString(DATE_FIRST_OPENED, "2026-02-01");
  ReachHome(game);
  game.Wait(1);
  game.Screenshot("home_promotion_button");

  const std::function<void()> ways[] = {[&] { game.Tap("promotionBanner/closeButton"); },
                                        [&] {
                                          game.TapAt({0.5f, 0.93f});
                                        },
                                        [&] { game.PressBack(); }};
  for (const auto& close : ways) {
    // Counted before the banner opens, so that only the views of this round are compared below.
    const std::size_t views = LoggedEvents("screen_view").size();
    game.Tap("promotionButton");
    game.Wait(1);
    game.Screenshot("promotion_banner");
    close();
    // Comes while the banner is still closing. It must not log a further screen view or act on the
    // home screen.
    game.PressBack();
    game.WaitUntilGone("promotionBanner");
    // Kept in a variable because begin and end must belong to the same vector.
    const auto all = LoggedEvents("screen_view");
    EXPECT_THAT(std::vector(all.begin() + views, all.end()),
                ElementsAre(HasSubstr("cross_promotion"), HasSubstr("Home")));
  }

  // The second close of a closing banner must not reach the popup under it.
  game.Tap("profileButton");
  game.WaitFor("profilePanel");
  const auto popups = UI::DependencyManager::instance;
  const engine::Object banner = popups->OpenPopup("Prefabs/ZureVodor/Home/MusicPlayerPromotion", true);
  game.Wait(1);
  popups->ClosePopup(banner);
  popups->ClosePopup(banner);
  game.PressBack();
  game.WaitUntilGone("promotionBanner");
  game.Wait(1);
  // The panel survived two closes of the banner and a back press, and takes taps again.
  EXPECT_TRUE(game.CanTap("profilePanel/closeButton"));
  game.Tap("profilePanel/closeButton");
  game.WaitUntilGone("profilePanel");

  game.Tap("promotionButton");
  game.Wait(1);
  game.Tap("installButton");
  // Exactly one address is expected, so none of the closings above may have opened the store.
  EXPECT_THAT(platform::Get<platform::LocalDevice>().openedUrls,
              ElementsAre(platform::Setting("promoted_app_url")));
}

}  // namespace
