#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "base/clock.h"
#include "core/records/bags.h"
#include "engine/animation/animator.h"
#include "engine/time.h"
#include "support/game/game_driver.h"
#include "support/game/login_flows.h"
#include "support/game/matchmaking_flows.h"

// Endless decorations, and the world of a scene that only idles, move on one beat, so that a screen left
// alone draws nothing between two beats. The tests that look at a real window run in a virtual display of
// their own (tests/CMakeLists.txt), and without a display they skip.
namespace {

// Three seconds of the screen left alone, once it has settled, drawn as the running game draws: only after a
// frame that changed something.
void ExpectDrawnOnlyOnTheBeat(GameDriver& game, float settling = 1) {
  game.Wait(settling);
  game.Draw();
  // The top bar's coins and gems glint now and then: once at the start here.
  for (const auto& animator : engine::FindAll<engine::Animator>()) {
    if (animator->GetObject().Name().ends_with("Counter")) animator->Play("Glint");
  }
  constexpr int kFrames = 180;
  int drawn = 0, offTheBeat = 0;
  for (int frame = 0; frame < kFrames; ++frame) {
    const double beat = engine::DecorationTime();
    game.Frames(1);
    if (!game.HasChangesToDraw()) continue;
    ++drawn;
    if (engine::DecorationTime() == beat && ++offTheBeat == 1) {
      std::vector<std::string> changed = game.ChangedItems();
      if (changed.size() > 8) changed.resize(8);
      ADD_FAILURE() << "Drawn between two beats, for " << fmt::format("{}", fmt::join(changed, ", "));
    }
    game.Draw();
  }
  EXPECT_EQ(offTheBeat, 0);
  // What moves does so at every beat or so, but never between two.
  EXPECT_GT(drawn, 0);
  EXPECT_LE(drawn, kFrames * engine::kDecorationBeats / 60 + kFrames / 4);
}

TEST(DecorationBeat, TheTierScreenLeftAloneDrawsOnlyOnTheBeat) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "Needs a display; ctest runs it in one of its own";
  GameDriver game({.hasWindow = true});
  ReachHome(game);
  OpenTiers(game);
  ExpectDrawnOnlyOnTheBeat(game);
}

// Its footballer breathes, the flags wave and the flares smoke and flicker on the beat; a regular player's
// wheel rocks to call him to his free spin. A popup is no decoration: it grows in at every frame.
TEST(DecorationBeat, HomeLeftAloneDrawsOnlyOnTheBeat) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "Needs a display; ctest runs it in one of its own";
  GameDriver game({.hasWindow = true});
  ReachHome(game, [](server::Player& player) { player.profile.totalMatchPlayed = 5; });
  ASSERT_TRUE(game.IsShown("spinWheelButton/spinNow"));
  ExpectDrawnOnlyOnTheBeat(game);

  game.PressBack();
  constexpr int kGrowing = 10;
  int drawn = 0;
  for (int frame = 0; frame < kGrowing; ++frame) {
    game.Frames(1);
    drawn += game.HasChangesToDraw();
    game.Draw();
  }
  EXPECT_EQ(drawn, kGrowing);
  EXPECT_TRUE(game.IsShown("quitPanel"));
}

// A bag that is ready swells and its slot glows; one that is unlocking rocks; all on the beat.
TEST(DecorationBeat, HomeWithBagsLeftAloneDrawsOnlyOnTheBeat) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "Needs a display; ctest runs it in one of its own";
  GameDriver game({.hasWindow = true});
  ReachHome(game, [](server::Player& player) {
    const auto bag = [](int status, std::chrono::seconds endsIn) {
      BagDetailsContent bag;
      bag.bagId = "bag" + std::to_string(status);
      bag.bagType = "ADVANCE";
      bag.tier_type = 2;
      bag.locked_status = status;
      bag.cost = "4";
      bag.timeDuration = base::ToUnixSeconds(base::ManualClock::kDefaultStart + endsIn);
      return bag;
    };
    player.profile.bagDetails.bags = {bag(2, {}), bag(1, std::chrono::hours(2)), {}, {}};
  });
  game.WaitFor("readySlot");
  ASSERT_TRUE(game.IsShown("unlockingSlot"));
  ExpectDrawnOnlyOnTheBeat(game);
}

// The season pass's premium glows and the rings of what waits to be claimed, the challenges' teaser, and the
// leaderboard's clock.
TEST(DecorationBeat, TheSeasonPassTheChallengesAndTheLeaderboardLeftAloneDrawOnlyOnTheBeat) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "Needs a display; ctest runs it in one of its own";
  GameDriver game({.hasWindow = true});
  ReachHome(game, [](server::Player& player) { player.profile.totalMatchPlayed = 5; });
  game.Tap("challengesButton");
  game.WaitFor("challengesPanel");
  if (!game.IsShown("challengesPanel/seasonCover")) game.Tap("challengesPanel/rewardsToggle");
  game.WaitFor("challengesPanel/seasonCover");
  {
    SCOPED_TRACE("the season pass");
    // Once it has scrolled to the player's level and its teaser has slid in.
    ExpectDrawnOnlyOnTheBeat(game, 3);
  }
  game.Tap("challengesPanel/challengesToggle");
  game.WaitUntilGone("challengesPanel/seasonCover");
  {
    SCOPED_TRACE("the challenges");
    ExpectDrawnOnlyOnTheBeat(game);
  }
  game.PressBack();
  game.WaitUntilGone("challengesPanel");
  game.Tap("tabLeaderboard");
  game.WaitFor("timer");
  {
    SCOPED_TRACE("the leaderboard");
    ExpectDrawnOnlyOnTheBeat(game, 3);
  }
}

// A gift waiting to be accepted has its button pulse.
TEST(DecorationBeat, TheGiftsPanelLeftAloneDrawsOnlyOnTheBeat) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "Needs a display; ctest runs it in one of its own";
  GameDriver game({.hasWindow = true});
  ReachHome(game);
  game.Tap("giftsButton");
  game.WaitFor("giftsPanel");
  ExpectDrawnOnlyOnTheBeat(game, 2);
}

// A screen that waits for the server turns its spinner on the beat: here the leaderboard, whose board waits
// behind the prompt that asks a guest for his name.
TEST(DecorationBeat, AWaitingSpinnerTurnsOnlyOnTheBeat) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "Needs a display; ctest runs it in one of its own";
  GameDriver game({.hasWindow = true});
  ReachHome(game, [](server::Player& player) { player.profile.userName = "Guest_12345"; });
  game.Tap("tabLeaderboard");
  game.WaitFor("namePopup/nameInput");
  ASSERT_TRUE(game.IsShown("leaderboardLoading"));
  ExpectDrawnOnlyOnTheBeat(game);
}

// At home the world's clock stands still between two beats and catches up with the game's at each, so that
// its idle life moves as fast as ever; in a match it moves at every frame.
TEST(DecorationBeat, TheWorldIdlesOnTheBeatAtHomeAndMovesEveryFrameInAMatch) {
  GameDriver game;
  ReachHome(game);
  game.Wait(1);
  int beats = 0;
  for (int frame = 0; frame < 120; ++frame) {
    const double beat = engine::DecorationTime();
    game.Frames(1);
    if (engine::DecorationTime() == beat) {
      EXPECT_EQ(engine::WorldDeltaTime(), 0) << "at frame " << frame;
    } else {
      ++beats;
      EXPECT_GT(engine::WorldDeltaTime(), 0) << "at frame " << frame;
      EXPECT_NEAR(engine::WorldTime(), engine::GameTime(), 1e-4) << "at frame " << frame;
    }
  }
  EXPECT_NEAR(beats, 60, 1);

  EnterMatch(game);
  for (int frame = 0; frame < 120; ++frame) {
    game.Frames(1);
    EXPECT_EQ(engine::WorldDeltaTime(), engine::DeltaTime()) << "at frame " << frame;
    EXPECT_EQ(engine::WorldTime(), engine::GameTime()) << "at frame " << frame;
  }
}

}  // namespace
