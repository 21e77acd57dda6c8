/*
 * Checks how practice lives are lost and come back, on a clock that the tests can move forward.
 * Starting a level takes a life, and twenty minutes after the first loss the count is back at
 * five. Stored values are therefore set before the wait for the level. Where restarts or languages
 * matter, each game runs in a process of its own.
 */
#include <gmock/gmock.h>

#include "engine/assets/localisation.h"
#include "engine/preferences.h"
#include "practice/lives/lives_manager.h"
#include "support/game/login_flows.h"
#include "support/game/practice_flows.h"
#include "support/temporary_folder.h"

namespace {

using namespace std::chrono_literals;

TEST(LivesTest, AllComeBackTwentyMinutesAfterTheFirstLossAcrossRestarts) {
  const TemporaryFolder data;
  // Each call is one start of the app: a new process with its own start time, which knows of
  // earlier ones through the shared data folder.
  const auto startAfter = [&](std::chrono::minutes time, const std::function<void(GameDriver&)>& body) {
    RunInOwnProcess([&] {
      GameDriver game({.dataFolder = data.Path(), .startTime = base::ManualClock::kDefaultStart + time});
      ReachHome(game);
      body(game);
    });
  };
  startAfter(0min, [](GameDriver& game) {
    game.Tap("livesCounter");
    game.WaitForText("Your lives are full");
    game.Tap("practiceButton");
    WaitForLevel(game);
    game.SkipTime(5min);
    LoseLevel(game);
    game.Tap("levelFailedPopup/playButton");
    // Starting the level took one life and starting it again another: 5 - 2 = 3.
    EXPECT_EQ(game.TextOf("livesCount"), "3");
  });
  startAfter(15min, [](GameDriver& game) {
    EXPECT_EQ(game.TextOf("livesCount"), "3");
    // Of the 20 minutes 15 are gone, which leaves about 5. The life lost after 5 minutes did not
    // restart the wait, or about 10 would be left.
    EXPECT_THAT(game.TextOf("livesTimer"), testing::MatchesRegex("0[45]:.."));
  });
  startAfter(21min, [](GameDriver& game) { EXPECT_EQ(game.TextOf("livesCounter"), "FULL 5"); });
}

TEST(LivesTest, AnUnreadableTimeStartsTheWaitAndTheWarningNeverShowsSix) {
  GameDriver game({.scene = "practice_mode"});
  engine::prefs::SetInt("Lives", 0);
  engine::prefs::SetString("LastLifeLostTime", "02.03.2026 11:59");
  WaitForLevel(game);
  EXPECT_EQ(LivesManager::Instance()->Lives(), 0);
  game.SkipTime(20min);
  // After a skip the game runs for just over a second, so that it can notice the new time.
  game.Wait(1.1f);
  EXPECT_EQ(LivesManager::Instance()->Lives(), 5);

  game.Tap("backButton");
  // The popup adds the life in play to the count; 5 + 1 would make 6, so the sum is held at 5.
  EXPECT_EQ(game.TextOf("loseLifePopup/lives"), "5");
  EXPECT_EQ(game.TextOf("refillTime"), "20:00");
}

TEST(LivesTest, TheGiveUpWarningCountsTheLivesAsTheHudDoes) {
  GameDriver game({.scene = "practice_mode"});
  engine::prefs::SetInt("Lives", 3);
  WaitForLevel(game);
  const std::string hud = game.TextOf("livesCount");
  ASSERT_EQ(hud, "2") << "the level takes a life as it starts";

  game.Tap("backButton");
  EXPECT_EQ(game.TextOf("loseLifePopup/lives"), "3") << "with the life in play";
  EXPECT_THAT(game.TextOf("giveUpWarning"), testing::EndsWith("Lives left: " + hud));
  game.Tap("giveUpButton");
  game.WaitUntilGone("loseLifePopup");
  // Giving up takes no second life: the one taken at the start is simply not returned.
  EXPECT_EQ(LivesManager::Instance()->Lives(), 2);
}

TEST(LivesTest, WithNoTimeStoredTheWaitStartsAtOnceAndARetryAtNoLivesStillPlays) {
  GameDriver game({.scene = "practice_mode"});
  engine::prefs::SetInt("Lives", 1);
  engine::prefs::DeleteKey("LastLifeLostTime");
  WaitForLevel(game);
  LoseLevel(game);
  game.Tap("levelFailedPopup/playButton");
  WaitForLevel(game);
  EXPECT_EQ(LivesManager::Instance()->Lives(), 0);

  game.SkipTime(19min);
  game.Wait(1.1f);
  EXPECT_EQ(LivesManager::Instance()->Lives(), 0);
  game.SkipTime(1min);
  game.Wait(1.1f);
  EXPECT_EQ(LivesManager::Instance()->Lives(), 5);
}

// The lives that come back while their popup is open are called full as the language punctuates it.
TEST(LivesTest, TheRechargePopupCallsTheLivesFullInTheLanguagesOwnPunctuation) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"en", "Full!"}, {"fr", "Complet\u00a0!"}, {"zh-Hans", "已满！"}};
  for (const auto& [language, shown] : cases) {
    RunInOwnProcess([&] {
      GameDriver game;
      ReachHome(game);
      ASSERT_TRUE(engine::SelectLocale(language));
      // The lives must not be full when the counter is tapped, since it then says so instead of
      // opening the countdown.
      LivesManager::Instance()->LoseLife();
      game.Tap("livesCounter");
      game.WaitFor("lifeRechargePopup");
      game.SkipTime(20min);
      game.Wait(1.1f);
      EXPECT_EQ(game.TextOf("lifeRechargePopup/refillTime"), shown) << language;
    });
  }
}

}  // namespace
