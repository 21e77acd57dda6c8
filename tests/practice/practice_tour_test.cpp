/*
 * Plays practice mode as a player would, by taps, swipes and waits, and reads the outcome from the
 * screen, the preferences, the logged events and the profile on the server. Two tours follow the
 * number of lives and the level from home into a level and back. Two layout tests hook onFrame to
 * compare the boxes of HUD pieces with a banner's while shots are played. The offline tests cut
 * the server off before they tap their way in, and what must start afresh runs in a process of its
 * own.
 */
#include <gmock/gmock.h>

#include <set>

#include "core/session/data_manager.h"
#include "engine/assets/localisation.h"
#include "engine/preferences.h"
#include "practice/lives/lives_manager.h"
#include "support/game/driven_server.h"
#include "support/game/logged_events.h"
#include "support/game/login_flows.h"
#include "support/game/practice_flows.h"
#include "support/temporary_folder.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

int Lives() { return LivesManager::Instance()->Lives(); }

// "Level 2", in the language of the game.
std::string LevelShown(int level) { return fmt::format("{} {}", engine::Localise("Level"), level); }

void EnterPractice(GameDriver& game) {
  game.Tap("practiceButton");
  WaitForLevel(game);
}

TEST(PracticeTour, ANewPlayerLearnsThreeSwipesWinsALevelAndFindsItAtHome) {
  GameDriver game;
  ReachHome(game);
  game.Wait(2);
  game.Screenshot("practice_home");
  EnterPractice(game);
  EXPECT_EQ(Lives(), 4);

  const std::array<std::pair<const char*, Shot>, 3> lessons{{
      {"Swipe_on_screen_to_strike_the_ball", {.aim = {0, 1.2f}, .drawSpeed = 1.5f}},
      {"Try_curved_swipe_to_spin_the_ball", {.aim = {0, 1.2f}, .drawSpeed = 2, .bend = 0.28f}},
      {"Swipe_faster_to_increase_ball_speed", {.aim = {0, 1.2f}, .drawSpeed = 3.5f}},
  }};
  for (int passed = 0; const auto& [title, shot] : lessons) {
    // Each lesson waits for the banners of the shot before.
    game.WaitFor("tutorialTitle");
    EXPECT_THAT(game.TextOf("tutorialTitle"), HasSubstr(engine::Localise(title)));
    game.Wait(0.3f);
    game.Screenshot(fmt::format("practice_tutorial_{}", passed));
    PlayShot(game, shot);
    // The increment here both counts the lesson and gives the value expected: the first lesson is
    // pictured as 0 and leaves the preference at 1, the third is pictured as 2 and leaves it at 3.
    EXPECT_EQ(engine::prefs::GetInt("current_tutorial"), ++passed);
  }
  EXPECT_FALSE(game.IsShown("tutorial"));
  game.Wait(0.8f);
  game.Screenshot("practice_win");

  ASSERT_TRUE(TryToWinLevel(game));
  game.Wait(0.5f);
  game.Screenshot("practice_complete");
  EXPECT_EQ(Lives(), 5);
  EXPECT_THAT(LoggedEvents("Completed_Level_1"), ElementsAre("Level=1"));
  game.Tap("levelCompletePopup/playButton");
  WaitForLevel(game);
  EXPECT_EQ(game.TextOf("levelText"), LevelShown(2));

  game.PressBack();
  game.Tap("keepPlayingButton");
  game.Tap("backButton");
  game.Wait(0.5f);
  game.Screenshot("practice_give_up");
  // The popup still counts 5 while it asks; the life is gone only once giving up is confirmed, and
  // home then reads 4.
  EXPECT_EQ(game.TextOf("loseLifePopup/lives"), "5");
  game.Tap("giveUpButton");
  game.WaitFor("homeScreen");
  game.Wait(2);
  EXPECT_THAT(game.TextOf("practiceButton"), HasSubstr(LevelShown(2)));
  EXPECT_EQ(Lives(), 4);
  EXPECT_EQ(ProfileOnServer(game).careerModeLevel, 2);
}

TEST(PracticeTour, ALostLevelCostsTheLastLifeAndAnAdBringsOneBack) {
  GameDriver game;
  // Set before home is reached, so the whole test runs on a single life: losing the level takes it
  // to 0.
  engine::prefs::SetInt("Lives", 1);
  // The level comes from the server, as after a reinstall.
  ReachHome(game, [](server::Player& player) {
    player.profile.careerModeLevel = 4;
    player.profile.careerModeRealLevelIndex = 3;
  });
  game.Wait(2);
  EnterPractice(game);
  EXPECT_EQ(game.TextOf("levelText"), LevelShown(4));

  // Kept as a reference, so the loop and the check after the ad both read the live count. The loop
  // ends at 0, so the 3 found later all come from the ad.
  const ShootBallCounter& balls = *PracticeMode::Hud().shootBallCounter;
  while (balls.BallsLeft() > 0) PlayShot(game, kWideShot);
  game.WaitFor("extraShotsPopup");
  game.Wait(1);
  game.Screenshot("practice_extra_shots");
  game.Tap("watchButton");
  WatchRewardedAd(game);
  EXPECT_EQ(balls.BallsLeft(), 3);
  game.Screenshot("practice_extra_balls");

  LoseLevel(game);
  game.Wait(0.5f);
  game.Screenshot("practice_failed");
  EXPECT_THAT(LoggedEvents("Failed_Level_4"), ElementsAre("Level=4"));
  game.Tap("levelFailedPopup/closeButton");
  game.WaitFor("homeScreen");
  game.Wait(2);
  EXPECT_EQ(Lives(), 0);
  EXPECT_THAT(game.TextOf("practiceButton"), HasSubstr(LevelShown(4)));

  // With no lives left the button that led into a level brings up lifeRechargePopup instead. It
  // must be gone before the counter is tapped, which is the second way to a refill.
  game.Tap("practiceButton");
  game.Wait(1);
  game.Screenshot("practice_recharge");
  game.PressBack();
  game.WaitUntilGone("lifeRechargePopup");
  game.Tap("livesCounter");
  game.Tap("refillButton");
  WatchRewardedAd(game);
  EXPECT_EQ(game.TextOf("livesCount"), "1");
  EnterPractice(game);
}

TEST(PracticeTour, EachKindOfLevel) {
  GameDriver game({.scene = "practice_mode"});
  StartAtLevel(3);
  WaitForLevel(game);
  for (const auto& [name, level] :
       {std::pair{"targets", 4}, {"wind", 8}, {"stoppers", 30}, {"special", 45}}) {
    // One running scene is taken from level to level, so the level is chosen first and then loaded
    // by hand. The wait for CanShoot at the end of each round keeps the next load from cutting
    // into a shot.
    StartAtLevel(level);
    Practice().levelManager->LoadCurrentLevel();
    Practice().canvasManager->levelObjective->Show();
    game.Wait(2);
    game.Screenshot(fmt::format("practice_{}", name));
    // Checked both ways: the panel shows on 8 and 45, and stays away on 4 and 30.
    EXPECT_EQ(game.IsShown("windPanel"), level == 8 || level == 45);
    Shoot(game, FindBestShot(game));
    game.WaitFor("bannerText");
    game.Wait(0.3f);
    game.Screenshot(fmt::format("practice_{}_shot", name));
    game.WaitUntil(CanShoot);
  }
}

// A banner is seen whole: neither the coaching, nor a level's aim and hint, nor any other piece of the HUD
// lies on it while it shows, through the lessons, the end of a level and levels with wind, a wall and
// targets. The pictures catch each banner as the next shot is being prepared under it.
TEST(PracticeTour, NothingCoversABanner) {
  GameDriver game({.scene = "practice_mode"});
  constexpr std::array kPieces{"tutorialTitle", "tutorialHand",  "tutorialSwipe", "levelObjective",
                               "windPanel",     "distanceLabel", "levelGoals",    "shotsLeft",
                               "speedometer",   "backButton",    "livesCounter",  "multiplier"};
  // A set, so a piece that lies on a banner for many frames is named once in the failure.
  std::set<std::string> covering;
  game.onFrame = [&] {
    for (const GameDriver::Box& banner : game.BoxesOf("bannerBand")) {
      for (const char* piece : kPieces) {
        for (const GameDriver::Box& box : game.BoxesOf(piece)) {
          if (banner.Meets(box)) covering.insert(piece);
        }
      }
    }
  };
  // Shared by all calls of the lambda below, so no picture overwrites another: three lessons and
  // two shots on each of three levels give the numbers 0 to 8.
  int pictures = 0;
  const auto shootAndLook = [&](const Shot& shot) {
    Shoot(game, shot);
    game.WaitFor("bannerBand", 10);
    game.Wait(0.7f);
    game.Screenshot(fmt::format("practice_banner_{}", pictures++));
    // The shot that ends a level need not be followed by another, so the level being over ends the
    // wait as well; CanShoot alone could wait in vain.
    game.WaitUntil([&] { return CanShoot() || Practice().canvasManager->isLevelPlayingOver(); });
    game.Wait(0.6f);
  };

  WaitForLevel(game);
  for (const Shot& lesson :
       {Shot{.aim = {0, 1.2f}, .drawSpeed = 1.5f}, Shot{.aim = {0, 1.2f}, .drawSpeed = 2, .bend = 0.28f},
        Shot{.aim = {0, 1.2f}, .drawSpeed = 3.5f}}) {
    game.WaitFor("tutorialTitle");
    shootAndLook(lesson);
  }
  game.Tap("levelCompletePopup/playButton", 30);
  // The same levels that EachKindOfLevel pictures as wind, stoppers and targets.
  for (const int level : {8, 30, 4}) {
    StartAtLevel(level);
    Practice().levelManager->LoadCurrentLevel();
    PracticeMode::Hud().OnLevelLoaded();
    WaitForLevel(game);
    for (int shot = 0; shot < 2; ++shot) shootAndLook(FindBestShot(game));
  }
  EXPECT_THAT(covering, testing::IsEmpty());
}

// On windows wider than a phone's, up to one lying on its side, a banner still meets no wind parked above it:
// its tilted band is longer there, and lifts its ends higher.
TEST(PracticeLayout, ABannerMeetsNoParkedWindOnAWiderWindow) {
  for (const char* size : {"600x800", "1280x720"}) {
    RunInOwnProcess([&] {
      // Set inside the child process and before the driver is made, so the window opens at this
      // size and the next round starts without it.
      setenv("FOOTBALL_SIZE", size, 1);
      GameDriver game({.scene = "practice_mode"});
      StartAtLevel(8);
      WaitForLevel(game);
      game.Wait(2);
      bool meets = false;
      game.onFrame = [&] {
        for (const GameDriver::Box& banner : game.BoxesOf("bannerBand")) {
          for (const GameDriver::Box& wind : game.BoxesOf("windPanel")) meets |= banner.Meets(wind);
        }
      };
      Shoot(game, FindBestShot(game));
      game.WaitFor("bannerBand", 10);
      game.WaitUntilGone("bannerBand");
      // Without a wind panel on screen there would be nothing to meet, and the check below would
      // pass for no reason.
      EXPECT_TRUE(game.IsShown("windPanel")) << size;
      EXPECT_FALSE(meets) << size;
    });
  }
}

TEST(OfflinePracticeTest, NeedsNoServerAndLeadsBackToTheLoadingScreen) {
  GameDriver game;
  game.Server().SetReachable(false);
  game.Tap("practiceOfflineButton", 40);
  WaitForLevel(game);
  ASSERT_TRUE(TryToWinLevel(game));
  game.Tap("levelCompletePopup/closeButton");

  // Closing the popup has led back to where this button is. Entering again at level 2 shows that
  // the win was kept with the server out of reach.
  game.Tap("practiceOfflineButton", 40);
  WaitForLevel(game);
  EXPECT_EQ(game.TextOf("levelText"), LevelShown(2));
}

TEST(OfflinePracticeTest, UsesTheProfileOfAnEarlierRun) {
  const TemporaryFolder data;
  RunInOwnProcess([&] {
    GameDriver game({.dataFolder = data.Path()});
    ReachHome(game);
  });
  // The two processes have only the data folder in common, and the server is cut off before the
  // tap, so the name can come only from what the first run stored.
  RunInOwnProcess([&] {
    GameDriver game({.dataFolder = data.Path()});
    game.Server().SetReachable(false);
    game.Tap("practiceOfflineButton", 40);
    WaitForLevel(game);
    EXPECT_EQ(DataManager::UIData::playerDetails.userName, "Robin");
  });
}

}  // namespace
