/*
 * Checks the seven-day login calendar at two levels: plain tests of the card status and reward
 * priority functions, then tests that play the game against its test server. The played tests
 * reach home with three matches behind the player, wait for the claim area, and compare card
 * texts, the player on the device and the profile on the server. Calendars and claims come in
 * three ways: as replies to real requests, as messages pushed from the server, or handed straight
 * to the manager. The claim area has to be on show before a test taps it or feeds in a claim.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/records/player_prefs_constant.h"
#include "core/records/protocol/network_constants.h"
#include "core/session/data_manager.h"
#include "engine/preferences.h"
#include "net/requests/request_handler_manager.h"
#include "progression/daily_login/daily_reward_cards.h"
#include "progression/daily_login/daily_reward_manager.h"
#include "support/game/home_fixture.h"
#include "support/log_capture.h"

namespace {

using ZureVodor::DailyLogin::CardStatus;
using ZureVodor::DailyLogin::GetCardStatus;

// The status comes from the claimed flag, the index of today and the card's own index, both
// counted from 0. With today at 3, unclaimed day 2 is missed, day 3 can be collected and day 4 is
// still to come.
TEST(DailyLoginCards, ClaimedMissedTodayAndToCome) {
  const bool claimed[] = {true, true, false, false, false, false, false};
  const CardStatus want[] = {CardStatus::CLAIMED, CardStatus::CLAIMED,  CardStatus::MISSED,
                             CardStatus::COLLECT, CardStatus::TO_CLAIM, CardStatus::TO_CLAIM,
                             CardStatus::TO_CLAIM};
  for (int day = 0; day < 7; ++day) EXPECT_EQ(GetCardStatus(claimed[day], 3, day), want[day]) << day;
  // Today may lie beyond the last card: at 7, the unclaimed card 6 is simply in the past.
  EXPECT_EQ(GetCardStatus(false, 7, 6), CardStatus::MISSED);
}

// A higher priority is handed out earlier. Gems and consumables are not compared with each other
// here, and a type without a priority throws instead of getting a default.
TEST(DailyLoginCards, RewardsHandOutCoinsFirstAndTheBagLast) {
  EXPECT_GT(DailyRewardManager::GetPriority(DailyRewardType::COINS),
            DailyRewardManager::GetPriority(DailyRewardType::GEMS));
  EXPECT_GT(DailyRewardManager::GetPriority(DailyRewardType::CONSUMABLES),
            DailyRewardManager::GetPriority(DailyRewardType::BAG));
  EXPECT_THROW(DailyRewardManager::GetPriority(DailyRewardType::ALL_COMBINED), std::out_of_range);
}

// A player who has finished three matches, which the calendar waits for.
class DailyLogin : public HomeFixture {
 protected:
  // The setting has to be in place before a test arrives at home, and a constructor runs ahead of
  // the test's body.
  DailyLogin() { engine::prefs::SetInt(PlayerPrefsConstant::DAILY_REWARD_ENABLED, 1); }

  void ArriveAfterThreeMatches() {
    Arrive([](UserDetails& profile) { profile.totalMatchPlayed = 3; });
  }
  // Card names count days from 1, while the calendar's index and list count from 0.
  std::string Bottom(int day) const { return game.TextOf(fmt::format("dailyRewards/day{}/bottomText", day)); }
};

TEST_F(DailyLogin, TheCalendarOpensOnceADayAndTwoDaysLaterShowsTheMissedOne) {
  ArriveAfterThreeMatches();
  game.WaitFor("dailyRewards/claimArea");
  EXPECT_EQ(Bottom(1), "Collect");
  EXPECT_EQ(Bottom(2), "Day 2");
  EXPECT_THAT(game.TextOf("dailyRewards/day1/title"), testing::StartsWith("250"));
  const std::int64_t coins = player.currentCoins;
  game.Wait(0.5f);
  game.Tap("dailyRewards/claimArea");
  game.WaitUntilGone("dailyRewards");
  EXPECT_EQ(player.currentCoins, coins + 250);
  EXPECT_EQ(ProfileOnServer(game).currentCoins, coins + 250);

  // The same day, home again: not asked.
  RequestHandlerManager::SendRequest(NetworkConstants::GET_DAILY_REWARD_DETAILS);
  // Gives a calendar time to appear, as the check below would pass trivially right after the send.
  game.Wait(1);
  EXPECT_FALSE(game.IsShown("dailyRewards"));
  // The send above must not add to the count.
  EXPECT_EQ(game.Server().CountRequests("get_daily_reward_details"), 1);

  // Two days on, today is day 3: day 1 was claimed, and day 2 went by without a claim.
  game.SkipTime(std::chrono::hours(48));
  RequestHandlerManager::SendRequest(NetworkConstants::GET_DAILY_REWARD_DETAILS);
  game.WaitFor("dailyRewards/claimArea");
  EXPECT_EQ(Bottom(1), "Claimed");
  EXPECT_EQ(Bottom(2), "Missed");
  EXPECT_EQ(Bottom(3), "Collect");
  EXPECT_EQ(Bottom(4), "Day 4");
}

// A calendar of fewer than seven days shows what it has, and a claim that brings nothing closes it.
TEST_F(DailyLogin, AShortCalendarAndAnEmptyClaimLeaveNothingDead) {
  ArriveAfterThreeMatches();
  game.WaitFor("dailyRewards/claimArea");
  DailyRewardListAndIndex shorter;
  for (int i = 0; i < 5; ++i) shorter.dailyRewardObjectList.push_back({.rewardValue = {{.content = 100}}});
  // The last of the five entries, so card 5 is the one to collect and cards 6 and 7 have no entry
  // behind them.
  shorter.index = 4;
  DailyRewardManager::Instance->DailyRewardLogic(shorter);
  game.Frames(2);
  EXPECT_EQ(Bottom(5), "Collect");
  EXPECT_FALSE(game.IsShown("dailyRewards/day6"));
  EXPECT_FALSE(game.IsShown("dailyRewards/day7"));

  // Has to exist before the claim is handled, or the line it logs would not be counted.
  LogCapture log;
  DailyRewardManager::Instance->ClaimResponse({});
  game.WaitUntilGone("dailyRewards");
  EXPECT_EQ(log.Count("brought nothing"), 1);
}

// A calendar that has run past its seventh day, as a server may send one, opens with no card to collect: the
// days before today are claimed or missed, the seventh among them.
TEST_F(DailyLogin, ACalendarPastItsSeventhDayHasNoneToCollect) {
  Arrive();
  // Index 7 is the eighth entry, one past the seven cards. The list holds eight entries so that
  // the index still points into it.
  DailyRewardListAndIndex calendar{.index = 7};
  for (int day = 0; day < 8; ++day) {
    // Days 0 and 1 are claimed, which leaves cards 3 to 7 as missed.
    calendar.dailyRewardObjectList.push_back({.rewardValue = {{.content = 100}}, .isRewardClaimed = day < 2});
  }
  game.Server().Push(NetworkConstants::GET_DAILY_REWARD_DETAILS,
                     {{NetworkConstants::DAILY_REWARD_SUCCESS_CODE, 0},
                      {NetworkConstants::DAILY_REWARD_DETAILS, base::Encode(calendar)},
                      {NetworkConstants::ACK_MESSAGE, 200}});
  game.WaitFor("dailyRewards/claimArea");
  const std::string want[] = {"Claimed", "Claimed", "Missed", "Missed", "Missed", "Missed", "Missed"};
  for (int day = 1; day <= 7; ++day) EXPECT_EQ(Bottom(day), want[day - 1]) << day;
}

// A claim that pays a kind of reward the calendar does not know, or coins or gems that are no number or less
// than none, is refused before anything is stored or paid.
TEST_F(DailyLogin, AClaimOfAnUnknownRewardOfNoNumberOrOfAnUnreadableBagChangesNothing) {
  ArriveAfterThreeMatches();
  game.WaitFor("dailyRewards/claimArea");
  // Taken once, ahead of all the replies, so a payment made by any one of them shows in the
  // comparison after the loop.
  const std::int64_t coins = player.currentCoins;
  const int gems = player.cash;
  using enum DailyRewardType;
  // Where valid coins come before a bad entry, the whole claim has to be refused: paying entry by
  // entry would leave 100 coins behind.
  const std::vector<ClaimDailyRewardObject> replies[] = {
      {{.rewardType = COINS, .claimedReward = "100"}, {.rewardType = static_cast<DailyRewardType>(-1)}},
      {{.rewardType = COINS, .claimedReward = "a lot"}},
      {{.rewardType = GEMS, .claimedReward = "-5"}},
      {{.rewardType = GEMS, .claimedReward = ""}},
      // A bag whose profile belongs to nobody, or does not read, after coins that would be paid first.
      {{.rewardType = COINS, .claimedReward = "100"},
       {.rewardType = BAG, .claimedReward = "[]", .userObject = "{}", .bagType = "BASIC"}},
      {{.rewardType = COINS, .claimedReward = "100"},
       {.rewardType = BAG, .claimedReward = "[]", .userObject = "{\"userId\": 7}", .bagType = "BASIC"}}};
  for (const auto& claimed : replies) {
    game.Server().Push(NetworkConstants::CLAIM_DAILY_REWARD,
                       {{NetworkConstants::CLAIMED_DAILY_REWARD_DETAILS, base::Encode(claimed)},
                        {NetworkConstants::ACK_MESSAGE, 200}});
    game.Frames(3);
    // Each refusal leaves the offer and its claim area in place, so the next reply meets the same
    // state as the first.
    EXPECT_TRUE(DataManager::UIData::claimedDailyRewards.empty()) << claimed.front().claimedReward;
    EXPECT_TRUE(DataManager::UIData::dailyRewardOffer);
    EXPECT_TRUE(game.IsShown("dailyRewards/claimArea"));
  }
  EXPECT_EQ(player.currentCoins, coins);
  EXPECT_EQ(player.cash, gems);
}

// A suite name of its own lets a test filter pick or skip the screenshots apart from the checks.
class DailyLoginTour : public DailyLogin {};

TEST_F(DailyLoginTour, TheCalendarTodayAndWithAMissedDay) {
  ArriveAfterThreeMatches();
  game.WaitFor("dailyRewards/claimArea");
  game.Wait(0.8f);
  game.Screenshot("daily_login_first_day");
  game.Tap("dailyRewards/claimArea");
  game.WaitUntilGone("dailyRewards");
  // The claim on day 1 and the skip of two days give one claimed, one missed and one collectable
  // card in a single picture.
  game.SkipTime(std::chrono::hours(48));
  RequestHandlerManager::SendRequest(NetworkConstants::GET_DAILY_REWARD_DETAILS);
  game.WaitFor("dailyRewards/claimArea");
  game.Wait(0.8f);
  game.Screenshot("daily_login_missed_day");
}

}  // namespace
