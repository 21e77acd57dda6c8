#include <functional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/clock.h"
#include "core/session/data_manager.h"
#include "engine/assets/localisation.h"
#include "net/requests/request_handler_manager.h"
#include "platform/notifications/local_notifications.h"
#include "platform/service.h"
#include "progression/challenges/challenge_notificaiton.h"
#include "progression/challenges/challenges_button.h"
#include "progression/free_reward/daily_free_reward_manager.h"
#include "progression/seasons/season_claim.h"
#include "progression/seasons/season_reward_section_prefab.h"
#include "progression/seasons/seasons_manager.h"
#include "support/game/home_fixture.h"
#include "support/game/logged_events.h"
#include "support/game/matchmaking_flows.h"
#include "support/log_capture.h"
#include "support/temporary_folder.h"

namespace {

namespace UIData = DataManager::UIData;
using namespace std::chrono_literals;

SeasonObject SeasonOf(int levels, int reached, std::vector<int> freeClaimed, std::vector<int> premiumClaimed,
                      bool premium) {
  SeasonObject season{.premiumEnabled = premium, .isCurrentSeason = true, .currentLevel = reached};
  season.seasonRewards.resize(levels);
  season.premiumRewards.resize(levels);
  for (const int level : freeClaimed) season.seasonRewards[level].rewardClaimed = true;
  for (const int level : premiumClaimed) season.premiumRewards[level].rewardClaimed = true;
  return season;
}

TEST(SeasonClaimRules, EachTrackIsClaimedInOrderOnceAndOnlyAsFarAsReached) {
  using namespace SeasonClaim;
  struct Case {
    const char* what;
    int reached, level;
    bool isPremium, premiumOpen;
    std::vector<int> freeClaimed, premiumClaimed;
    std::optional<std::string_view> refusal;
  };
  const Case cases[] = {
      {"the first level, at once", 0, 0, false, false, {}, {}, std::nullopt},
      {"the next after the one before", 3, 1, false, false, {0}, {}, std::nullopt},
      {"one skipped", 3, 2, false, false, {0}, {}, kClaimInOrder},
      {"the premium one skipped", 3, 1, true, true, {0, 1}, {}, kClaimInOrder},
      {"twice", 3, 0, false, false, {0}, {}, kAlreadyClaimed},
      {"not reached", 3, 4, false, false, {0, 1, 2, 3}, {}, kNeedMedals},
      {"premium while closed", 3, 0, true, false, {0}, {}, kPremiumLocked},
      {"premium when open", 3, 0, true, true, {}, {}, std::nullopt},
      {"off the track", 20, 21, false, false, {}, {}, kNeedMedals},
      {"below it", 3, -1, false, false, {}, {}, kNeedMedals},
  };
  for (const Case& c : cases) {
    const SeasonObject season = SeasonOf(21, c.reached, c.freeClaimed, c.premiumClaimed, c.premiumOpen);
    EXPECT_EQ(Refusal(season, c.reached, c.level, c.isPremium), c.refusal) << c.what;
  }
}

TEST(SeasonClaimRules, TheListOpensOnTheFirstLevelWithSomethingLeftToTake) {
  struct Case {
    int reached;
    std::vector<int> freeClaimed, premiumClaimed;
    bool premiumOpen;
    int first;
    float scroll;  // 1 at the top.
  };
  const Case cases[] = {
      {4, {}, {}, false, 0, 1},
      {4, {0, 1}, {}, false, 2, 19 / 21.f},
      {4, {0, 1}, {0}, true, 1, 20 / 21.f},  // An open premium track holds the list back too.
      {4, {0, 1, 2, 3, 4}, {}, false, 4, 17 / 21.f},
  };
  for (const Case& c : cases) {
    const SeasonObject season = SeasonOf(21, c.reached, c.freeClaimed, c.premiumClaimed, c.premiumOpen);
    const int first = SeasonClaim::FirstLevelToShow(season);
    EXPECT_EQ(first, c.first);
    EXPECT_FLOAT_EQ(static_cast<float>(21 - first) / 21, c.scroll);
  }
  EXPECT_FLOAT_EQ(SeasonClaim::ScrollPosFor(0, 21), 1);
  EXPECT_FLOAT_EQ(SeasonClaim::ScrollPosFor(20, 21), 0);
  EXPECT_NEAR(SeasonClaim::ScrollPosFor(10, 21), 1 - 0.45f / 0.95f, 1e-6);
}

TEST(SeasonTimeLeft, ShowsDaysAndHoursThenHoursAndMinutes) {
  const base::TimePoint now = base::ManualClock::kDefaultStart;
  const auto end = [&](auto left) { return base::ToUnixMilliseconds(now + left); };
  EXPECT_EQ(SeasonTimeLeftText(end(53h + 10min), now), "2d 5h");
  EXPECT_EQ(SeasonTimeLeftText(end(3h + 7min), now), "3h 7m");
  EXPECT_EQ(SeasonTimeLeftText(end(-1h), now), "0h 0m");
}

// A player who has played, with today's challenges and the season of this month as `edit` leaves it.
class Season : public HomeFixture {
 protected:
  void ArriveInSeason(const std::function<void(server::Player&)>& edit = {}) {
    ReachHome(game, [&](server::Player& server) {
      server.profile.isAdDisabled = true;
      server.profile.challengeEnabled = true;
      server.profile.totalMatchPlayed = 1;
      server.profile.cash = 10;
      server::Progress& progress = server.progress;
      progress.seasonMonth = base::FormatTime(game.Clock().Now(), "yyyy-MM");
      progress.challengeDay = base::FormatTime(game.Clock().Now(), base::kDatePattern);
      progress.challenges = {{.id = "win_1", .parts = 0}, {.id = "season_claim_1", .parts = 0}};
      if (edit) edit(server);
    });
    game.WaitFor("homeScreen");
    game.WaitFor("challengesButton");
  }

  // On the season pass, once its list has settled.
  void OpenRewards() {
    game.Tap("challengesButton");
    game.WaitFor("challengesPanel/level0");
    if (!game.IsShown("challengesPanel/seasonCover")) game.Tap("challengesPanel/rewardsToggle");
    game.WaitFor("challengesPanel/seasonCover");
    game.Wait(1.3f);
  }

  void ScrollTo(int level) {
    const auto& rows = SeasonsManager::Instance->Rows();
    for (int swipes = 0;
         swipes < 12 && !game.CanTap(fmt::format("challengesPanel/level{}/freeReward", level)); ++swipes) {
      const bool down = rows.at(level)->GetObject().As<engine::Widget>().Position().y < 300;
      game.Swipe(down ? std::vector<Vec2>{{0.5f, 0.3f}, {0.5f, 0.6f}}
                      : std::vector<Vec2>{{0.5f, 0.6f}, {0.5f, 0.3f}},
                 0.4f);
      game.Wait(0.8f);
    }
  }

  SeasonObject& SeasonHere() { return *UIData::seasonObject; }

  // On the pass, with level 5's free spin due: its claim, until the wheel that it opens is ready to turn.
  void ClaimTheSeasonSpin() {
    ArriveInSeason([](server::Player& server) {
      server.progress.seasonMedals = 5 * 25;
      server.progress.freeClaimed = {0, 1, 2, 3, 4};
    });
    OpenRewards();
    ScrollTo(5);
    game.Tap("challengesPanel/level5/freeReward");
    game.WaitFor("spinWheelPanel/spinButton");
  }

  // From the tap on the wheel's button until it has closed on the prize it paid.
  void SpinAndClaim() {
    game.Tap("spinWheelPanel/spinButton");
    game.WaitFor("rewardPopup/tapToClaim", 25);
    game.Wait(0.8f);
    game.Tap("rewardPopup/tapToClaim");
    game.WaitUntilGone("spinWheelPanel", 6);
    game.Wait(0.5f);
  }
};

TEST_F(Season, TheFirstLevelIsClaimedAtOnceAndTheNextOnlyInOrder) {
  ArriveInSeason([](server::Player& server) { server.progress.seasonMedals = 60; });
  const std::int64_t coins = player.currentCoins;
  OpenRewards();
  EXPECT_TRUE(game.IsShown("challengesPanel/level0/freeReward/claimAnim"));
  EXPECT_EQ(game.TextOf("challengesPanel/seasonNumber"), "Season 1");

  // Level 1 before level 0.
  game.Tap("challengesPanel/level1/freeReward");
  game.WaitForText("Claim the rewards of the levels before first");
  EXPECT_EQ(game.Server().CountRequests("claim_season_reward"), 0);

  game.Tap("challengesPanel/level0/freeReward");
  game.Wait(1);
  EXPECT_EQ(player.currentCoins, coins + 200);
  EXPECT_EQ(ProfileOnServer(game).currentCoins, coins + 200);
  EXPECT_TRUE(game.IsShown("challengesPanel/level0/freeReward/collected"));
  EXPECT_TRUE(game.IsShown("challengesPanel/level1/freeReward/claimAnim"));
  EXPECT_THAT(LoggedEvents("session_pass_event"),
              testing::ElementsAre(testing::StartsWith("pro_pass=0 reward_name=\"coin 200\"")));
  // Again: the tick stays, and nothing more is asked or paid.
  game.Tap("challengesPanel/level0/freeReward");
  game.WaitForText("You've already claimed this reward");
  EXPECT_EQ(game.Server().CountRequests("claim_season_reward"), 1);
  EXPECT_EQ(player.currentCoins, coins + 200);
}

// The ad offer moves with the latest free claim, and an ad pays a premium reward once however often it is
// asked for.
TEST_F(Season, AnAdClaimsTheLatestPremiumRewardOnce) {
  ArriveInSeason([](server::Player& server) {
    server.profile.isAdDisabled = false;
    server.progress.seasonMedals = 60;
    server.progress.freeClaimed = {0};
    server.progress.premiumClaimed = {0};
  });
  OpenRewards();
  const auto offer = [&](int level) {
    return game.IsShown(fmt::format("challengesPanel/level{}/premiumAdButton", level));
  };
  EXPECT_FALSE(offer(0)) << "its premium reward is taken";
  EXPECT_FALSE(offer(1));
  game.Tap("challengesPanel/level1/freeReward");
  game.Wait(0.5f);
  EXPECT_TRUE(offer(1));

  // Level 1's premium reward is 500 coins.
  const std::int64_t coins = ProfileOnServer(game).currentCoins;
  game.Tap("challengesPanel/level1/premiumAdButton");
  game.WaitForText("Reward earned", 30);
  game.Tap("FullScreenAd/Close");
  game.WaitUntil([&] { return game.Server().CountRequests("claim_season_reward") >= 2; });
  game.Wait(1);
  const auto claims = game.Server().Requests("claim_season_reward");
  ASSERT_EQ(claims.size(), 2u);
  EXPECT_TRUE(claims[1].GetBool("irasfp"));
  EXPECT_EQ(claims[1].GetInt("season_claim_level"), 1);
  EXPECT_FALSE(offer(1));
  EXPECT_TRUE(game.IsShown("challengesPanel/level1/premiumReward/collected"));
  // Taken, its cell shows the tick alone; one still to take keeps its lock.
  EXPECT_FALSE(game.IsShown("challengesPanel/level1/premiumReward/premiumLock"));
  EXPECT_TRUE(game.IsShown("challengesPanel/level2/premiumReward/premiumLock"));
  EXPECT_EQ(ProfileOnServer(game).currentCoins, coins + 500);
  EXPECT_EQ(player.currentCoins, coins + 500);
  // Claimed, and the track still closed: a tap is refused and pays nothing.
  game.Tap("challengesPanel/level1/premiumReward");
  game.WaitForText("You've already claimed this reward");
  EXPECT_EQ(game.Server().CountRequests("claim_season_reward"), 2);
  EXPECT_EQ(player.currentCoins, coins + 500);
}

// A spin is paid by the server's reply; taps meanwhile change nothing.
TEST_F(Season, ASpinIsAskedForOnceUntilItsReply) {
  ArriveInSeason([](server::Player& server) {
    server.progress.seasonMedals = 5 * 25;
    server.progress.freeClaimed = {0, 1, 2, 3, 4};
  });
  OpenRewards();
  ScrollTo(5);
  game.Server().DelayReplies(2);
  game.Tap("challengesPanel/level5/freeReward");
  game.Tap("challengesPanel/level5/freeReward");
  game.Tap("challengesPanel/level5/freeReward");
  EXPECT_EQ(game.Server().CountRequests("claim_season_reward"), 1);
  EXPECT_TRUE(UIData::isSeasonRewardSpin);
  EXPECT_THAT(LoggedEvents("session_pass_event"), testing::SizeIs(1));
}

// A season spin leaves the pass for the wheel, which opens over home as the home button's does, and home
// is what the wheel gives back.
TEST_F(Season, ASpinClosesThePassAndOpensTheWheelOverHome) {
  ClaimTheSeasonSpin();
  game.Wait(0.5f);
  EXPECT_FALSE(game.IsShown("challengesPanel"));
  EXPECT_FALSE(SeasonsManager::Instance);
  EXPECT_FALSE(game.IsShown("homeScreen/playButton"));
  // Its hint is the season's, not the home wheel's every few hours.
  EXPECT_EQ(game.TextOf("spinWheelPanel/spinHint"), engine::Localise("Season_Spin_Hint"));
  // The claim's challenge toast waits for the wheel to close, clear of its button.
  EXPECT_FALSE(game.IsShown("challengeName"));
  EXPECT_TRUE(game.CanTap("spinWheelPanel/spinButton"));
  SpinAndClaim();
  EXPECT_TRUE(game.CanTap("homeScreen/playButton"));
  EXPECT_FALSE(game.IsShown("challengesPanel"));
  game.WaitFor("challengeName");
  const auto claims = game.Server().Requests("claim_spin_reward");
  ASSERT_EQ(claims.size(), 1u);
  EXPECT_TRUE(claims[0].GetBool("is_season_reward_spin"));
}

// A season spin's wheel left before it turns takes its level all the same: the server holds the level
// claimed and keeps the wheel for the player, so the pass must not offer the level again, whose claim the
// server refuses, and which left the levels after it shut.
TEST_F(Season, ASeasonWheelLeftUnturnedHasTakenItsLevel) {
  ClaimTheSeasonSpin();
  game.PressBack();
  game.WaitUntilGone("spinWheelPanel", 6);
  EXPECT_TRUE(SeasonHere().seasonRewards[5].rewardClaimed);
  EXPECT_EQ(game.Server().CountRequests("spin_initiated"), 0);
  game.Tap("challengesButton");
  game.WaitFor("challengesPanel/rewardsToggle");
  if (!game.IsShown("challengesPanel/seasonCover")) game.Tap("challengesPanel/rewardsToggle");
  game.WaitFor("challengesPanel/level5");
  game.Wait(1.3f);
  ScrollTo(5);
  EXPECT_TRUE(game.IsShown("challengesPanel/level5/freeReward/collected"));
  EXPECT_FALSE(game.IsShown("challengesPanel/level5/freeReward/claimAnim"));
  game.Tap("challengesPanel/level5/freeReward");
  game.Wait(0.5f);
  EXPECT_EQ(game.Server().CountRequests("claim_season_reward"), 1);
}

// A free reward's spin that comes after a season spin, with no spin from home between, is the free reward's:
// the server pays it as such, and the wheel says nothing of the season.
TEST_F(Season, AFreeRewardsSpinAfterASeasonSpinIsPaidAsTheFreeRewards) {
  ClaimTheSeasonSpin();
  SpinAndClaim();

  FreeRewardPopupActions({.rewardType = static_cast<int>(PopUpRewardTypeEnum::SPIN_WHEEL), .rewardAmount = 1})
      .ClaimButtonFunction();
  game.WaitFor("spinWheelPanel/spinButton");
  // Nor of a free spin every few hours: it is the free reward's one spin.
  EXPECT_EQ(game.TextOf("spinWheelPanel/spinHint"), engine::Localise("Free_Reward_Spin_Hint"));
  LogCapture log;
  SpinAndClaim();
  const auto spins = game.Server().Requests("spin_initiated");
  ASSERT_EQ(spins.size(), 2u);
  EXPECT_FALSE(spins[1].GetBool("is_season_reward_spin"));
  EXPECT_TRUE(spins[1].GetBool("isFreRS"));
  EXPECT_EQ(log.Count("Internal server error"), 0);
  const auto claims = game.Server().Requests("claim_spin_reward");
  ASSERT_EQ(claims.size(), 2u);
  EXPECT_FALSE(claims[1].GetBool("is_season_reward_spin"));
}

// While the teaser of a premium reward further on is up, the list ends above it, so that no row is hidden
// under it.
TEST_F(Season, TheTeaserHasRoomOfItsOwnBelowTheList) {
  ArriveInSeason([](server::Player& server) {
    server.progress.seasonMedals = 6 * 25 + 20;
    server.progress.freeClaimed = {0, 1, 2, 3, 4, 5};
  });
  OpenRewards();
  ScrollTo(12);
  game.WaitFor("challengesPanel/rewardTeaser");
  game.Wait(0.5f);
  const engine::Widget list = game.Find("challengesPanel/challengesList");
  const engine::Widget teaser = game.Find("challengesPanel/rewardTeaser");
  const float listBottom = list.Position().y - list.Size().y / 2;
  const float teaserTop = teaser.Position().y + teaser.Size().y / 2;
  EXPECT_GE(listBottom, teaserTop - 0.5f);
}

// The list clips its rows, so the glitter over the premium head keeps every sparkle whole inside the list,
// over many of their cycles: one drawn at a point near an edge, or risen past the top, would show cut off.
TEST_F(Season, ThePremiumSparklesShowWholeInsideTheList) {
  ArriveInSeason();
  OpenRewards();
  const engine::Widget list = game.Find("challengesPanel/challengesList");
  const Vec2 low = list.Position() - list.Size() / 2.0f;
  const Vec2 high = list.Position() + list.Size() / 2.0f;
  const engine::Widget glitter = game.Find("challengesPanel/premiumGlitter");
  int shown = 0, cut = 0;
  for (int look = 0; look < 80; ++look) {
    game.Wait(0.25f);
    for (const engine::Object& child : glitter.Children()) {
      const auto sparkle = child.As<engine::Widget>();
      if (sparkle.Alpha() <= 0) continue;
      ++shown;
      const Vec2 half = sparkle.Size() * sparkle.Scale() / 2.0f;
      const Vec2 at = sparkle.Position();
      const float tolerance = 0.5f;
      if (glm::any(glm::lessThan(at - half, low - tolerance)) ||
          glm::any(glm::greaterThan(at + half, high + tolerance)))
        ++cut;
    }
  }
  EXPECT_GT(shown, 40);
  EXPECT_EQ(cut, 0) << "of " << shown << " sparkles seen";
}

// Flipping to the rewards and back keeps the offer of more challenges while it is priced.
TEST_F(Season, TheOfferOfMoreChallengesOutlivesAFlip) {
  ArriveInSeason([](server::Player& server) {
    server.progress.challenges[0].parts = 1;
    server.progress.freeClaimed = {0};  // Level 0 would otherwise wait for its reward first.
  });
  game.WaitFor("challengesButton/claimChallenge");
  game.Tap("challengesButton");
  game.WaitFor("challengesPanel/lockedChallenges");
  game.Tap("challengesPanel/rewardsToggle");
  game.WaitFor("challengesPanel/level0");
  EXPECT_FALSE(game.IsShown("challengesPanel/lockedChallenges"));
  game.Tap("challengesPanel/challengesToggle");
  game.WaitFor("challengesPanel/lockedChallenges");
  game.Tap("challengesPanel/rewardsToggle");
  game.Tap("challengesPanel/challengesToggle");
  game.WaitFor("challengesPanel/lockedChallenges/unlockButton");
}

// A claim that raises the level: the pass shows the mark coming down from the level before, once.
TEST_F(Season, ALevelUpMovesTheMarkOnce) {
  ArriveInSeason([](server::Player& server) {
    server.progress.seasonMedals = 20;
    server.progress.challenges[0].parts = 1;
    server.progress.freeClaimed = {0};
  });
  game.WaitFor("challengesButton/claimChallenge");
  game.Tap("challengesButton");
  game.WaitFor("challengesPanel/win_1/claimButton");
  game.Wait(0.3f);
  // Below the achievements.
  for (int swipes = 0; swipes < 4 && !game.CanTap("challengesPanel/win_1/claimButton"); ++swipes) {
    game.Swipe({{0.5f, 0.3f}, {0.5f, 0.75f}}, 0.4f);
    game.Wait(0.8f);
  }
  game.Tap("challengesPanel/win_1/claimButton");
  game.Wait(1.5f);
  ASSERT_EQ(UIData::seasonRewardProgress, 1);
  game.Tap("challengesPanel/rewardsToggle");
  game.WaitFor("challengesPanel/level0/currentLevelMark");
  EXPECT_TRUE(UIData::rewardUnlockAnimPlay);
  game.Wait(2.2f);
  EXPECT_TRUE(game.IsShown("challengesPanel/level1/currentLevelMark"));
  EXPECT_FALSE(game.IsShown("challengesPanel/level0/currentLevelMark"));
  EXPECT_FALSE(UIData::rewardUnlockAnimPlay);
  game.Tap("challengesPanel/challengesToggle");
  game.Tap("challengesPanel/rewardsToggle");
  game.WaitFor("challengesPanel/level1/currentLevelMark");
  EXPECT_FALSE(game.IsShown("challengesPanel/level0/currentLevelMark"));
}

TEST_F(Season, TheButtonSetsTheSeasonEndTriggers) {
  ArriveInSeason();
  auto& notifications = platform::Get<platform::RecordedLocalNotifications>();
  const base::TimePoint end{std::chrono::milliseconds(UIData::seasonRefreshTimeLeft)};
  using platform::NotificationTypeEnum;
  EXPECT_EQ(notifications.TriggerTime(NotificationTypeEnum::Season_Ending_Soon), end - 24h);
  EXPECT_EQ(notifications.TriggerTime(NotificationTypeEnum::New_Season_Ready), end + 24h);
}

// A player who earned 60 medals this month comes back a month later, to an ended season; `then` goes on from
// home, in a process of its own.
void PlayOnPastTheSeasonsEnd(const TemporaryFolder& folder, const std::function<void(GameDriver&)>& then) {
  RunInOwnProcess([&] {
    GameDriver game({.dataFolder = folder.Path()});
    ReachHome(game, [&](server::Player& server) {
      server.profile.isAdDisabled = true;
      server.profile.challengeEnabled = true;
      server.profile.totalMatchPlayed = 1;
      server.progress.seasonMonth = base::FormatTime(game.Clock().Now(), "yyyy-MM");
      server.progress.seasonMedals = 60;
    });
    game.WaitFor("challengesButton");
  });
  RunInOwnProcess([&] {
    GameDriver game({.dataFolder = folder.Path(), .startTime = base::ManualClock::kDefaultStart + 31 * 24h});
    WaitForHome(game);
    then(game);
  });
}

// The clock passes the end of the month: the old season's rewards are still there, until the player skips
// to the next, which starts at level 0.
TEST(SeasonEnd, TheEndedSeasonOffersItsLeftoversThenSkipsToTheNextAtLevelZero) {
  const TemporaryFolder folder;
  PlayOnPastTheSeasonsEnd(folder, [&](GameDriver& game) {
    game.WaitFor("challengesButton");
    ASSERT_FALSE(UIData::seasonObject->isCurrentSeason);
    game.Tap("challengesButton");
    game.WaitFor("challengesPanel/skipButton");
    game.Wait(1.3f);
    EXPECT_TRUE(game.IsShown("challengesPanel/seasonEnded"));
    EXPECT_FALSE(game.CanTap("challengesPanel/challengesToggle"));
    // Still claimable.
    game.Tap("challengesPanel/level0/freeReward");
    game.Wait(1);
    EXPECT_EQ(game.Server().CountRequests("claim_season_reward"), 1);

    game.Tap("challengesPanel/skipButton");
    game.WaitForText(
        "This season is over. Collect every reward you've unlocked first: skipping on to the next "
        "season leaves the rest behind. Skip now?");
    game.Tap("genericPopup/leftButton");
    game.WaitUntilGone("genericPopup");
    EXPECT_EQ(game.Server().CountRequests("remove_previous_season_details"), 0);
    game.Tap("challengesPanel/skipButton");
    game.Tap("genericPopup/rightButton");
    game.WaitUntilGone("challengesPanel");
    game.WaitUntil([] { return UIData::seasonObject->isCurrentSeason; });
    EXPECT_EQ(UIData::seasonObject->seasonNumber, 1);
    EXPECT_EQ(UIData::seasonRewardProgress, 0);
    EXPECT_EQ(UIData::seasonObject->currentLevel, 0);
    // The notices follow the new season's end.
    const base::TimePoint end{std::chrono::milliseconds(UIData::seasonRefreshTimeLeft)};
    EXPECT_EQ(platform::Get<platform::RecordedLocalNotifications>().TriggerTime(
                  platform::NotificationTypeEnum::New_Season_Ready),
              end + 24h);
  });
}

// The pictures of the season pass: its top, a claim and a refusal, a card reward's popup, the teaser further
// down, the level-up mark, and the ended season with its Skip.
class SeasonTour : public Season {};

TEST_F(SeasonTour, ThePassItsClaimsAndItsEnd) {
  ArriveInSeason([](server::Player& server) {
    server.progress.seasonMedals = 6 * 25 + 20;
    server.progress.freeClaimed = {0, 1, 2, 3, 4, 5};
    server.progress.premiumClaimed = {0};
  });
  game.Wait(0.6f);
  game.Screenshot("season_home_button");
  OpenRewards();
  game.Screenshot("season_pass");
  for (int swipe = 0; swipe < 4; ++swipe) {
    game.Swipe({{0.5f, 0.6f}, {0.5f, 0.3f}}, 0.4f);
    game.Wait(0.5f);
  }
  game.Wait(3);
  game.Screenshot("season_pass_heads");
  ScrollTo(6);
  game.Tap("challengesPanel/level6/freeReward");
  game.WaitFor("seasonRewardClaimPopUp");
  game.Wait(0.5f);
  game.Screenshot("season_card_popup");
  game.Tap("seasonRewardClaimPopUp/collectButton");
  game.WaitUntilGone("seasonRewardClaimPopUp");
  game.Tap("challengesPanel/level7/premiumReward");
  game.Wait(0.3f);
  game.Screenshot("season_refused");
  game.Wait(1.5f);
  ScrollTo(12);
  game.Wait(1);
  game.Screenshot("season_teaser");
  game.Tap("challengesPanel/rewardTeaser");
  game.Wait(1.5f);
  game.Screenshot("season_teaser_tapped");
  game.Tap("challengesPanel/challengesToggle");
  game.Wait(0.6f);
  game.Screenshot("season_challenges_side");
}

TEST_F(SeasonTour, ASpinOpensTheWheelOverHome) {
  ClaimTheSeasonSpin();
  game.Wait(0.8f);
  game.Screenshot("season_spin_wheel");
}

TEST_F(SeasonTour, TheToasts) {
  ArriveInSeason([](server::Player& server) { server.progress.challenges[0].parts = 0; });
  ChallengeObject challenge = UIData::challengesObjectList.front();
  challenge.partCompleted = challenge.totalParts;
  ChallengeNotificaiton::ShowAtHome(challenge);
  game.Wait(0.6f);
  game.Screenshot("challenge_toast_home");
  game.Wait(0.8f);
  game.Screenshot("challenge_toast_home_done");
  game.WaitUntilGone("challengeToast", 4);
  EnterMatch(game);
  game.Wait(2);
  challenge.totalParts = 3;
  challenge.partCompleted = 2;
  ChallengeNotificaiton::EnqueueInMatch(challenge);
  ChallengeNotificaiton::EnqueueInMatch(UIData::challengesObjectList.back());
  game.Wait(0.5f);
  game.Screenshot("challenge_toast_match");
}

TEST(SeasonEndTour, TheEndedSeasonAndItsSkip) {
  const TemporaryFolder folder;
  PlayOnPastTheSeasonsEnd(folder, [&](GameDriver& game) {
    game.Tap("challengesButton");
    game.WaitFor("challengesPanel/skipButton");
    game.Wait(1.3f);
    game.Screenshot("season_ended");
    game.Tap("challengesPanel/skipButton");
    game.WaitFor("genericPopup/rightButton");
    game.Wait(0.5f);
    game.Screenshot("season_ended_skip");
  });
}

// The same claim sent twice to the server program: the first pays the level's 200 coins, the second nothing.
TEST(SeasonOverTcp, AReplayedClaimPaysNothing) {
  const TemporaryFolder data, serverData;
  const std::string id =
      ReachHomeAsNewPlayerOverTcp(data.Path(), serverData.Path(), "Marta", [](GameDriver& game) {
        game.WaitUntil([] { return UIData::seasonObject.has_value(); });
        UIData::claimSeasonRewardObject = {.rewardLevel = 0};
        for (int claim = 0; claim < 2; ++claim) {
          RequestHandlerManager::SendRequest(NetworkConstants::CLAIM_SEASON_REWARD);
          game.Wait(1);
        }
      });
  const server::Player newcomer =
      base::LoadRecord<server::Player>(server::Config().contentFolder / "new_player.json");
  const base::ManualClock clock;
  DrivenServer stored(clock, serverData.Path(), 1);
  const auto player = stored->FindPlayer(id);
  ASSERT_TRUE(player);
  EXPECT_EQ(player->profile.currentCoins, newcomer.profile.currentCoins + 200);
  EXPECT_EQ(player->progress.freeClaimed, std::vector<int>{0});
}

}  // namespace
