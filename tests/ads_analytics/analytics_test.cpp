/*
 * Sends analytics events through the game's event functions and compares what was logged, for the
 * most part as the one line of name=value pairs that LoggedEvents gives for an event name. Many
 * events take part of their content from static state such as DataManager, ScreenEvents or
 * LastMatch, so a test sets that state before it makes the call. Expected lists are exact in
 * number and order, which means an extra or missing event fails a test as surely as a wrong value
 * does.
 */
#include <gmock/gmock.h>

#include "ads_analytics/ads/ad_paid_data_manager.h"
#include "ads_analytics/analytics/bag_events.h"
#include "ads_analytics/analytics/device_events.h"
#include "ads_analytics/analytics/firebase_helper.h"
#include "ads_analytics/analytics/game_end_events.h"
#include "ads_analytics/analytics/home_screen_events.h"
#include "ads_analytics/analytics/loading_screen_events.h"
#include "ads_analytics/analytics/match_events.h"
#include "ads_analytics/analytics/match_facts.h"
#include "ads_analytics/analytics/matchmaking_events.h"
#include "ads_analytics/analytics/screen_events.h"
#include "ads_analytics/analytics/season_n_challenges_events.h"
#include "core/session/data_manager.h"
#include "core/session/last_match.h"
#include "platform/analytics/local_analytics.h"
#include "support/game/game_driver.h"
#include "support/game/logged_events.h"
#include "support/log_capture.h"

namespace {

using namespace FirebaseUtils;
using namespace FirebaseUtilsUI;
using namespace testing;

// The game is private, so test bodies cannot drive it. It is there to give the event functions a
// running game, and googletest builds a new one for each test.
class Analytics : public Test {
  GameDriver game;
};

TEST_F(Analytics, TheBuilderKeepsOrderTypesAndFirstValues) {
  LogCapture log;
  // The second "b" neither replaces the value nor moves the parameter: b stays in front with true,
  // written as 1, and the 7 is dropped. The float keeps its decimal, so it arrives as 2.0 and not
  // as 2.
  FirebaseHelper::CreateEvent("e")
      .AddParam("b", true)
      .AddParam("a", 2.0f)
      .AddParam("b", 7)
      .AddParam("c", "")
      .Log();
  FirebaseHelper::CreateEvent("e").Log();
  FirebaseHelper::CreateEvent("e").AddParam("", "x").AddParam("n", std::optional<int>()).Log();

  // Three calls to Log give two events and one issue line in the log.
  EXPECT_THAT(LoggedEvents("e"), ElementsAre(R"(b=1 a=2.0 c="-")", ""));
  EXPECT_EQ(log.Count("Event: Issue with e"), 1);
}

// The ping's own time, its milliseconds, is the only "time" it carries; an event without one gets the moment.
TEST_F(Analytics, APingCarriesItsTimeOnce) {
  LoadingScreenEvents::PingEvent(42);
  // Read from the raw journal, because LoggedEvents leaves the time out of its lines.
  EXPECT_EQ(platform::Get<platform::LocalAnalytics>().journal.Entries().back()["parameters"].dump(),
            R"([["time",42]])");
  FirebaseHelper::CreateEvent("e").AddParam("n", 1).Log();
  // The pattern leaves the hour, the minutes and the last digit of the day open but asks for March
  // 2026 and zero seconds, so it relies on the game's own clock and not on the machine's.
  EXPECT_THAT(platform::Get<platform::LocalAnalytics>().journal.Entries().back()["parameters"].dump(),
              MatchesRegex(R"(\[\["time","03/0./2026 ..:..:00"\],\["n",1\]\])"));
}

TEST_F(Analytics, APopupScreenReturnsToItsParent) {
  ScreenEvents::ScreenView("Home");
  ScreenEvents::ShowPopupScreen("Profile");
  ScreenEvents::ScreenView("");
  // Closing logs the screen that was current before the popup opened, so Home is reported a second
  // time.
  ScreenEvents::ClosePopupScreen();

  EXPECT_THAT(LoggedEvents("screen_view"),
              ElementsAre(HasSubstr("Home"), HasSubstr("Profile"), HasSubstr("Profile"), HasSubstr("Home")));
}

TEST_F(Analytics, BadIndexesNeverFailTheCaller) {
  DataManager::UIData::tierNumber = 9;
  ScreenEvents::analyticsLandingPageValue = 4;
  // Traced for index 3: of the three days before it two are claimed and one is not, which gives
  // claimed=2 and missed=1. Day 3 itself is in neither count, and its reward 77 has no name, so a
  // dash is sent. Indexes 9 and -1 lie outside the list and still send one event each.
  const HomeScreenEvents::LoginRewardDay days[] = {{1, true}, {1, false}, {1, true}, {77, false}};

  MatchmakingTier();
  CoinChangeZureVodor();
  ScreenEvents::LandingPageEvent(-1);
  ScreenEvents::BottomOptionsTabEvent(5);
  for (const int index : {3, 9, -1}) HomeScreenEvents::DailyLoginRewardEvent(days, index);
  // A counter at its end still counts on.
  DataManager::UIData::playerDetails.totalMatchPlayed = std::numeric_limits<int>::max();
  UserMatchingFoundEvent(0);

  EXPECT_THAT(LoggedEvents("game_tier_selected_event"), ElementsAre(HasSubstr(R"(selected_tier_name="-")")));
  EXPECT_THAT(LoggedEvents("landing_page_event"), ElementsAre(HasSubstr(R"(option_clicked="-")")));
  // Unlike the landing page, which reports a bad index with a dash, this event is not sent at all.
  EXPECT_THAT(LoggedEvents("bottom_option_clicked_event"), IsEmpty());
  EXPECT_THAT(LoggedEvents("daily_login_reward"),
              ElementsAre(R"(day="D3" reward_name="-" missed=1 claimed=2)", _, _));
  // One more than the largest int. The addition has to happen in a wider type, since in int it
  // would overflow.
  EXPECT_THAT(LoggedEvents("user_match_found_event"), ElementsAre(HasSubstr("=2147483648 ")));
}

TEST_F(Analytics, BagEventsNameTheTypeAndAlwaysCarryFiveCards) {
  // The currency event reads its balances from these two fields; cash is what it reports as
  // gem_balance.
  DataManager::UIData::playerDetails.currentCoins = 1200;
  DataManager::UIData::playerDetails.cash = 30;
  const std::vector<CardDetailsContent> six(
      6, {.value = "5", .cardId = "301xum0tnx4ss", .cardType = "playerAttribute"});
  // Two cards leave three places to be filled with dashes, while the six of the next call are cut
  // to five, so the event has the same parameters however many cards a bag holds.
  BagEvents::BagDetailsEvent(std::span(six).first(2), 0);
  BagEvents::BagDetailsEvent(six, 1);
  BagEvents::BagUnlockStartedEvent(1, 3, "b1");
  // Type 7 has no name and becomes a dash, where type 1 above is sent as "Advanced".
  BagEvents::BagUnlockedEvent(7, 2, "b2");
  // Opening a bag early with gems is logged under the same event name as the gain below, as a
  // debit with its own source.
  BagEvents::GemDrainBagOpen(12);
  BagEvents::CoinGemChange(BagEvents::CurrencyType::GEM, 4);
  // Index 2 adds "PRO" after the underscore; -1 adds nothing, but the underscore stays.
  BagEvents::SetOpenBagID("LB", 2);
  EXPECT_EQ(BagEvents::OpenedBagID, "LB_PRO");
  BagEvents::SetOpenBagID("LB", -1);
  EXPECT_EQ(BagEvents::OpenedBagID, "LB_");

  const std::string card = R"("301xum0tnx4ss playerAttribute 5")";
  EXPECT_THAT(
      LoggedEvents("bag_cards_detail"),
      ElementsAre(fmt::format(R"(bag_found_in=0 card_content_1={0} card_content_2={0} card_content_3="-" )"
                              R"(card_content_4="-" card_content_5="-")",
                              card),
                  fmt::format("bag_found_in=1 card_content_1={0} card_content_2={0} card_content_3={0} "
                              "card_content_4={0} card_content_5={0}",
                              card)));
  EXPECT_THAT(LoggedEvents("bag_unlock_started_event"),
              ElementsAre(R"(bag_type="Advanced" tier_type=3 bag_id="b1")"));
  EXPECT_THAT(LoggedEvents("bag_unlocked_event"),
              ElementsAre(R"(current_page="Home" bag_type="-" tier_type=2 bag_id="b2")"));
  EXPECT_THAT(
      LoggedEvents("coin_gem_change_event"),
      ElementsAre(
          R"(currency="gem" type="debit" source="EarlyBagOpen" amount=12 coin_balance=1200 gem_balance=30)",
          R"(currency="gem" type="credit" source="BagOpen" amount=4 coin_balance=1200 gem_balance=30)"));
}

TEST_F(Analytics, ChallengeEventsSortTheDayByStateAndSendEmptyListsAsADash) {
  // A has all its parts and is claimed, and it is listed as claimed and not as complete too. B has
  // 2 of 2 parts and is unclaimed, so it is complete. Nothing is left for the incomplete lists,
  // which send dashes and a count of 0.
  const std::vector<ChallengeObject> day = {
      {.challengeHeading = "A", .rewardClaimed = true, .partCompleted = 1, .totalParts = 1},
      {.challengeHeading = "B", .partCompleted = 2, .totalParts = 2}};
  SeasonNChallengesEvents::ChallengePageEvent(day, 7, 23);
  SeasonNChallengesEvents::UnlockedChallengesNameEvent(day);
  SeasonNChallengesEvents::ChallengeClaimRewardClickEvent({.challengeHeading = "C"});
  SeasonNChallengesEvents::ChallengeUnlockWithGemButtonClicked(20, true);

  EXPECT_THAT(LoggedEvents("challenge_page_event"),
              ElementsAre(R"(medal_status=7 challenge_incomplete_name="-" challenge_incomplete_progress="-" )"
                          R"(challenge_incomplete_progress_outof="-" challenge_incomplete_count=0 )"
                          R"(challenge_complete_name="\"B\"" challenge_claimed_name="\"A\"" time_left=23)"));
  // Names are joined bare here, while the page event above puts quotes around each one.
  EXPECT_THAT(LoggedEvents("challenge_open_name_event"), ElementsAre(R"(challenge_name="A,B")"));
  // A challenge without its rewards still reports, with none.
  EXPECT_THAT(LoggedEvents("challenge_claim_reward_click_event"),
              ElementsAre(R"(challenge_name="C" reward_medal=0 reward_gem=0)"));
  EXPECT_THAT(LoggedEvents("challenge_open_gem_event"), ElementsAre("gem_used=20 enough_gem=1"));
}

TEST_F(Analytics, ShotEventsFollowTheTurnAndOutliveTheMatch) {
  struct Match : base::Tracked, MatchFactsSource {
    MatchFacts GetMatchFacts() const override {
      return {.turnCount = 6, .stopperPositions = {{-1.5f, 0, 0}, {2, 0, 0}}};
    }
  };
  // Held in an optional so that the test can end the match before its own scope does.
  std::optional<Match> match(std::in_place);
  runningMatch = &*match;
  // Sent with a comma after each goal, as "1,0,1,". The opponent's goals are not set here and
  // arrive as a dash.
  DataManager::GamePlayData::playerGoals = {1, 0, 1};

  DataManager::GamePlayData::IsMyTurn = true;
  for (const int outcome : {-1, 3}) {
    // Two kicks are made on the player's turn but one kicked_event is expected, so one of the two
    // outcomes is not logged as a kick.
    KickedEvent(outcome, {});
    // The logged velocity skips the middle component: 3 and 4 give 5.0, and the 9 plays no part.
    DefendedEvent(outcome, {}, {3, 9, 4}, outcome);
  }
  // With the turn passed on, the same call logs under the opposition's event name and carries no
  // delta_x.
  DataManager::GamePlayData::IsMyTurn = false;
  KickedEvent(1, {});
  // The match is gone before the closing event is sent, so the turn count must come from LastMatch
  // and not from GetMatchFacts.
  match.reset();
  LastMatch::turnCount = 6;
  CheckGameEndedEvent(1);

  EXPECT_THAT(LoggedEvents("kicked_event"),
              ElementsAre(AllOf(HasSubstr(R"(status="Missed")"), HasSubstr(R"(stopper_distance="-1.5,2,")"),
                                HasSubstr("BallInitialPositionZCoordinate=16 delta_x"))));
  EXPECT_THAT(LoggedEvents("opposition_kicked_event"),
              ElementsAre(AllOf(HasSubstr("Saved"), Not(HasSubstr("delta_x")))));
  EXPECT_THAT(LoggedEvents("opposition_defended_event"),
              ElementsAre(AllOf(HasSubstr(R"(response_status="out")"), HasSubstr("velocity=5.0")),
                          HasSubstr(R"(status="TimeOut" response_status="DidNotSwipe")")));
  EXPECT_THAT(
      LoggedEvents("game_ended_event"),
      ElementsAre(HasSubstr(
          R"(game_end_turn_count=6 backend_player_score="1,0,1," backend_opponent_score="-" bag_received=1)")));
}

TEST_F(Analytics, OnlyTheFirstFocusIsANewOpening) {
  // The pause in the middle sends no focus event. It is the second return to focus that counts as
  // coming from the background.
  for (const bool paused : {false, true, false}) DeviceEvents::AppPauseEvent(paused);
  DeviceEvents::AppQuit();

  EXPECT_THAT(LoggedEvents("app_focus_event"),
              ElementsAre(HasSubstr("newly_opened"), HasSubstr("background_to_foreground")));
  EXPECT_THAT(LoggedEvents("system_info_event"), SizeIs(3));
}

TEST_F(Analytics, EachRevenueMilestoneIsSentOnceAndInOrder) {
  // After what the launch logged.
  auto pay =
      [seen = platform::Get<platform::LocalAppEvents>().journal.Entries().size()](double dollars) mutable {
        // The lambda keeps its place in the journal between calls, so each call returns just the
        // names that its own payment added.
        AdMob_Ads::AdPaidDataManager::UpdateValue(dollars);
        const auto entries = platform::Get<platform::LocalAppEvents>().journal.Entries();
        std::vector<std::string> names;
        for (; seen < entries.size(); ++seen) names.push_back(entries[seen]["event"]);
        return names;
      };

  EXPECT_THAT(pay(0.03), ElementsAre("ad_revenue_event"));
  // The total goes from 0.03 to 0.12 dollars and passes three milestones at once. All three are
  // sent, lowest first, ahead of the event for the payment itself.
  EXPECT_THAT(pay(0.09), ElementsAre("LTV_1_Event", "LTV_2_Event", "LTV_3_Event", "ad_revenue_event"));
  EXPECT_THAT(pay(0.01), ElementsAre("ad_revenue_event"));
  EXPECT_THAT(pay(5), SizeIs(13));
  // The total still grows, but no milestone is left to send.
  EXPECT_THAT(pay(5), ElementsAre("ad_revenue_event"));
  // The value is the running total in hundredths of a dollar, 0.12 as 12.0, and not the 0.09 that
  // was just paid.
  EXPECT_THAT(LoggedEvents("LTV_2_Event"), ElementsAre("value=12.0"));
}

}  // namespace
