#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/session/data_manager.h"
#include "progression/challenges/challenge_notificaiton.h"
#include "support/game/home_fixture.h"
#include "support/game/login_flows.h"
#include "support/game/match_flows.h"
#include "support/game/matchmaking_flows.h"
#include "support/game/result_flows.h"
#include "support/temporary_folder.h"

namespace {

namespace UIData = DataManager::UIData;

class ChallengeToast : public HomeFixture {};

// A toast shows one part more than it starts from, and the tick once the challenge is done.
TEST_F(ChallengeToast, FillsByOnePartAndTicksTheLast) {
  Arrive([](UserDetails& profile) { profile.totalMatchPlayed = 1; });
  struct Case {
    int parts, total;
    const char* before;
    const char* after;  // Empty when the tick takes the bar's place.
  };
  const Case cases[] = {{3, 5, "2 / 5", "3 / 5"}, {1, 3, "0 / 3", "1 / 3"}, {5, 5, "4 / 5", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.parts << " of " << c.total);
    ChallengeNotificaiton::ShowAtHome(
        {.notificationHeading = "Score 5 goals", .partCompleted = c.parts, .totalParts = c.total});
    game.Frames(1);
    EXPECT_EQ(game.TextOf("challengeToast/challengeParts"), c.before);
    EXPECT_EQ(game.TextOf("challengeToast/challengeName"), "Score 5 goals");
    game.Wait(0.6f);
    const bool done = *c.after == '\0';
    EXPECT_EQ(game.IsShown("challengeToast/challengeDone"), done);
    EXPECT_EQ(game.IsShown("challengeToast/challengeParts"), !done);
    if (!done) EXPECT_EQ(game.TextOf("challengeToast/challengeParts"), c.after);
    game.WaitUntilGone("challengeToast", 3);
  }
}

// Counts that the server got wrong show no toast, rather than a bar past its end or a division by zero.
TEST_F(ChallengeToast, ShowsNothingForPartsOutOfRange) {
  Arrive([](UserDetails& profile) { profile.totalMatchPlayed = 1; });
  for (const auto& [parts, total] : {std::pair{1, 0}, {6, 5}, {0, 5}, {-1, 5}}) {
    ChallengeNotificaiton::ShowAtHome({.partCompleted = parts, .totalParts = total});
    game.Frames(2);
    EXPECT_FALSE(game.IsShown("challengeToast")) << parts << " of " << total;
  }
}

// A new player wins against a bot: the match tells of both challenges that it moved on, one toast after
// the other, and the match's end leaves no toast waiting. At home he claims one, and a season claim tells of
// the other; the gems and medals are the server's and outlive a restart.
TEST(ChallengeJourney, ToastsInTheMatchAndAtHomeAndAClaimThatOutlivesARestart) {
  const TemporaryFolder folder;
  // What the first start ends with, for the second to compare.
  const base::Path shown = folder.Path() / "shown.txt";
  RunInOwnProcess([&] {
    GameDriver game({.dataFolder = folder.Path()});
    ReachHome(game, [&](server::Player& server) {
      server.profile.isAdDisabled = true;
      server.profile.challengeEnabled = true;
      server.profile.totalMatchPlayed = 0;
      server.profile.cash = 10;
      server.progress.seasonMonth = base::FormatTime(game.Clock().Now(), "yyyy-MM");
      server.progress.challengeDay = base::FormatTime(game.Clock().Now(), base::kDatePattern);
      server.progress.challenges = {
          {.id = "win_1"}, {.id = "play_3"}, {.id = "season_claim_1"}, {.id = "goals_12", .premium = true}};
    });
    EXPECT_FALSE(game.IsShown("challengesButton"));
    EnterMatch(game);
    int matchToasts = 0;
    std::string shownFor;
    game.onFrame = [&] {
      const auto toasts = game.Find("matchChallengeToast");
      if (!toasts) return shownFor.clear();
      const std::string name = game.TextOf("matchChallengeToast/challengeName");
      if (name != shownFor) ++matchToasts, shownFor = name;
    };
    PlayMatch(game, Outcome::Win);
    WaitForResult(game);
    game.onFrame = {};
    EXPECT_GE(matchToasts, 1);
    EXPECT_TRUE(UIData::challengeNotifQueue.empty()) << "the match's notices outlived it";
    WatchRewards(game);
    GoHomeFromResult(game);

    // The season's first reward waits: the button opens on the season pass. Its claim moves the interface
    // challenge on, and home tells of it.
    game.WaitFor("challengesButton/claimReward");
    game.Tap("challengesButton");
    game.WaitFor("challengesPanel/level0/freeReward");
    game.Wait(1.3f);
    game.Tap("challengesPanel/level0/freeReward");
    game.WaitFor("challengeToast");
    EXPECT_THAT(game.TextOf("challengeToast/challengeName"), testing::HasSubstr("season reward"));

    // The win is done, and waits to be claimed.
    const int cash = UIData::playerDetails.cash;
    game.Tap("challengesPanel/challengesToggle");
    game.WaitFor("challengesPanel/win_1/claimButton");
    game.Wait(0.5f);
    for (int swipes = 0; swipes < 4 && !game.CanTap("challengesPanel/win_1/claimButton"); ++swipes) {
      game.Swipe({{0.5f, 0.3f}, {0.5f, 0.75f}}, 0.4f);
      game.Wait(0.8f);
    }
    game.Tap("challengesPanel/win_1/claimButton");
    game.Wait(1.5f);
    // win_1 pays 5 gems and 10 medals.
    EXPECT_EQ(UIData::playerDetails.cash, cash + 5);
    EXPECT_EQ(ProfileOnServer(game).cash, cash + 5);
    EXPECT_GT(UIData::medalsCount, 0);
    base::WriteFile(shown, fmt::format("{} {}", UIData::playerDetails.cash, UIData::medalsCount));
  });
  RunInOwnProcess([&] {
    GameDriver game({.dataFolder = folder.Path()});
    WaitForHome(game);
    game.WaitFor("challengesButton");
    EXPECT_EQ(fmt::format("{} {}", UIData::playerDetails.cash, UIData::medalsCount), base::ReadFile(shown));
    const auto win = std::ranges::find(UIData::challengesObjectList, "win_1", &ChallengeObject::challengeId);
    ASSERT_NE(win, UIData::challengesObjectList.end());
    EXPECT_TRUE(win->rewardClaimed);
  });
}

}  // namespace
