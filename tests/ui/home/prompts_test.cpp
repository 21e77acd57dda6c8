/*
 * Checks when the prompt to rate the app comes up at home, what counts as an answer to it, and how
 * it shares the queue of NotificationManager with other popups. HasMonthPassed tells whether the
 * silence after an answer is over, CanShowPopUp whether the prompt may be shown now, and the two
 * can differ. Closing the prompt or sending a rating starts the silence; the back key and a failed
 * launch do not. The last test covers a separate panel that asks for votes.
 */
#include "core/scenes/game_scene_manager.h"
#include "engine/assets/templates.h"
#include "platform/device/local_device.h"
#include "platform/review/local_store_review.h"
#include "platform/settings.h"
#include "support/game/home_fixture.h"
#include "support/game/logged_events.h"
#include "ui/home/prompts/rate_app_service.h"
#include "ui/popups/dependency_manager.h"
#include "ui/popups/generic_popup_manager.h"
#include "ui/popups/notification_manager.h"

namespace {

using HomePrompts = HomeFixture;
using PlayServices::RateAppService;
using namespace std::chrono_literals;

TEST_F(HomePrompts, OnlyAnExperiencedPlayerOnAWinningRunIsAsked) {
  using enum MatchTracker::MatchStatus;
  Arrive();
  EXPECT_FALSE(game.IsShown("rateApp"));
  // Only the first case is asked. Each of the others changes one thing in it: six matches instead
  // of seven, or one of the two statuses no longer a win. The older status is logged first,
  // because only the order tells the two apart.
  const struct {
    int matches;
    MatchTracker::MatchStatus older, newer;
    bool isAsked;
  } cases[] = {{7, WIN, WIN, true},
               {6, WIN, WIN, false},
               {7, LOSS, WIN, false},
               {7, WIN, LOSS, false},
               {7, UNTRACKED, WIN, false}};
  for (const auto& [matches, older, newer, isAsked] : cases) {
    player.totalMatchPlayed = matches;
    MatchTracker::LogNewMatchStatus(older);
    MatchTracker::LogNewMatchStatus(newer);
    EXPECT_EQ(RateAppService::Instance()->CanShowPopUp(), isAsked);
  }
}

TEST_F(HomePrompts, ClosingThePromptSilencesItUntilTheNextCalendarMonth) {
  ArriveOnAWinningRun();
  game.Tap("rateApp/closeButton");
  game.WaitUntilGone("rateApp");
  EXPECT_EQ(LoggedEvents("app_rate_event").size(), 1u);

  // From noon on 2 March.
  game.SkipTime(29 * 24h);
  // Noon on 31 March, still the month of the answer.
  EXPECT_FALSE(RateAppService::HasMonthPassed());
  // This makes it 01:00 on 1 April. Only 29 days and 13 hours have passed, so the rule follows the
  // calendar and not a count of days.
  game.SkipTime(13h);
  EXPECT_TRUE(RateAppService::HasMonthPassed());
}

// A prompt that waited its turn while the player went elsewhere comes once: the one queued on his return
// would otherwise follow the answered one at once.
TEST_F(HomePrompts, APromptThatWaitedIsNotAskedAgainOnceAnswered) {
  using Scenes = GameSceneManager::Scenes;
  // Ahead of the prompt, as a free reward is when it leads to the opening of its bag.
  NotificationManager::SchedulePopup({[] {
                                        return UI::DependencyManager::instance->OpenPopup(
                                            GenericPopupManager::GetGenericPopup(), true);
                                      },
                                      NotificationPriority::P0});
  ArriveOnAWinningRun();
  game.WaitFor("genericPopup");
  EXPECT_FALSE(game.IsShown("rateApp"));
  // Leaves home while the prompt still waits behind the generic popup; the return then arrives at
  // home a second time.
  GameSceneManager::Instance()->LoadBagOpenScene();
  game.WaitUntil([] { return GameSceneManager::IsIn(Scenes::BAG_OPEN); });
  game.Wait(1.5f);
  GameSceneManager::Instance()->LoadZureVodor();

  game.Tap("rateApp/closeButton");
  game.WaitUntilGone("rateApp");
  game.Wait(1);
  EXPECT_FALSE(game.IsShown("rateApp"));
}

using HomePromptsTour = HomePrompts;

TEST_F(HomePromptsTour, RatingGoesThroughTheStoresSheet) {
  ArriveOnAWinningRun();
  game.Tap("rateButton");
  game.Tap("storeReview/star4");
  game.Wait(0.5f);
  game.Screenshot("store_review");
  // Choosing the stars is not yet an answer: the silence starts only once the rating is sent.
  EXPECT_TRUE(RateAppService::HasMonthPassed());
  game.Tap("storeReview/sendButton");
  game.WaitUntilGone("storeReview");
  EXPECT_FALSE(RateAppService::HasMonthPassed());
}

TEST_F(HomePrompts, AFailedLaunchStoresNothing) {
  ArriveOnAWinningRun();
  // Set before the tap, as the tap is what launches the review.
  platform::Get<platform::LocalStoreReview>().responder.fails = true;
  game.Tap("rateButton");
  game.WaitUntilGone("rateApp");
  EXPECT_FALSE(game.IsShown("storeReview"));
  EXPECT_TRUE(RateAppService::HasMonthPassed());
  // The month still counts as passed, yet the prompt may not come again now.
  EXPECT_FALSE(RateAppService::Instance()->CanShowPopUp());
}

TEST_F(HomePrompts, TheBackKeyReleasesThePopupQueue) {
  ArriveOnAWinningRun();
  game.WaitFor("rateApp");
  bool nextRan = false;
  // The comma expression notes that the queue has reached this entry and returns an empty object,
  // so no popup of its own is opened.
  NotificationManager::SchedulePopup({[&] { return nextRan = true, engine::Object(); }});
  game.Wait(0.5f);
  EXPECT_FALSE(nextRan);
  game.PressBack();
  game.WaitUntil([&] { return nextRan; });
  EXPECT_TRUE(RateAppService::HasMonthPassed());
}

TEST_F(HomePromptsTour, TheVotePanelOpensTheVotingPage) {
  Arrive();
  engine::Instantiate("Prefabs/ZureVodor/Common/VoteForUs");
  game.Wait(0.5f);
  game.Screenshot("vote");
  EXPECT_TRUE(game.IsShown("voteBackdrop"));
  EXPECT_FALSE(game.CanTap("tabShop")) << "the screen under the panel is dimmed and blocked";
  game.Tap("voteButton");
  EXPECT_EQ(platform::Get<platform::LocalDevice>().openedUrls, std::vector{platform::Setting("voting_url")});
  game.Tap("voteForUs/closeButton");
  EXPECT_FALSE(game.IsShown("voteForUs"));
  // Two events by now, over one press of the vote button and one of the close button.
  EXPECT_EQ(LoggedEvents("voted").size(), 2u);
}

}  // namespace
