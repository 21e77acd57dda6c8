#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "support/game/driven_server.h"
#include "support/game/login_flows.h"
#include "support/game/match_flows.h"
#include "support/game/matchmaking_flows.h"
#include "support/game/result_flows.h"
#include "support/temporary_folder.h"

// Headless tests draw no 3D world, so a shader that fails to draw, a lost texture or a camera that looks away
// would pass them all. This one looks at the pixels of a real window: ctest runs it in a virtual display of
// its own (tests/CMakeLists.txt), and without a display it skips.
namespace {

struct Colour {
  int r, g, b;
  explicit Colour(std::uint32_t pixel) : r(pixel >> 16 & 0xFF), g(pixel >> 8 & 0xFF), b(pixel & 0xFF) {}
};

double ShareOf(const std::vector<std::uint32_t>& pixels, bool (*test)(Colour)) {
  std::size_t count = 0;
  for (const std::uint32_t pixel : pixels) count += test(Colour(pixel));
  return pixels.empty() ? 0 : static_cast<double>(count) / pixels.size();
}

// Colours told apart at four bits a channel.
std::size_t ColoursIn(const std::vector<std::uint32_t>& pixels) {
  std::set<std::uint32_t> seen;
  for (const std::uint32_t pixel : pixels) seen.insert(pixel & 0xF0F0F0u);
  return seen.size();
}

bool IsTurf(Colour c) { return c.g > c.r + 25 && c.g > c.b + 25; }

// Home's set: the turf on either side of the footballer, above the play button, and the crowd behind him.
void ExpectHomeSet(const GameDriver::Picture& home) {
  auto homeTurf = home.Part(0.02f, 0.5f, 0.35f, 0.54f);
  const auto rightOfHim = home.Part(0.65f, 0.5f, 0.98f, 0.54f);
  homeTurf.insert(homeTurf.end(), rightOfHim.begin(), rightOfHim.end());
  EXPECT_GT(ShareOf(homeTurf, IsTurf), 0.8);
  EXPECT_GT(ColoursIn(home.Part(0.25f, 0.27f, 0.8f, 0.36f)), 150u);
}

void ExpectHomeAndTheStrikerToSeeTurfSkyCrowdAndGoal() {
  GameDriver game({.hasWindow = true});
  game.Server()->Settings().conditions.emplace();
  ReachHome(game);
  game.Wait(0.5f);
  ExpectHomeSet(game.Grab());

  EnterMatch(game);
  WaitForOwnShot(game);
  game.Wait(0.5f);
  const GameDriver::Picture picture = game.Grab();

  // The turf on either side of the striker, below the goal line.
  const auto turf = picture.Part(0.02f, 0.64f, 0.25f, 0.86f);
  EXPECT_GT(ShareOf(turf, IsTurf), 0.8);
  // The sky above the skyline, under the score bar.
  const auto sky = picture.Part(0.05f, 0.1f, 0.95f, 0.13f);
  EXPECT_GT(ShareOf(sky, [](Colour c) { return c.b > c.r + 30 && c.b > 150; }), 0.6);
  // The crowd behind the goal: hundreds of faces and shirts.
  EXPECT_GT(ColoursIn(picture.Part(0, 0.32f, 1, 0.42f)), 150u);
  // The posts and the net in front of the boards.
  const auto goal = picture.Part(0.13f, 0.43f, 0.87f, 0.58f);
  EXPECT_GT(ShareOf(goal, [](Colour c) { return c.r > 200 && c.g > 200 && c.b > 200; }), 0.04);
}

TEST(WorldPicture, HomeAndTheStrikerSeeTurfSkyCrowdAndGoal) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "Needs a display; ctest runs it in one of its own";
  ExpectHomeAndTheStrikerToSeeTurfSkyCrowdAndGoal();
}

// As on a new player's first run: with no shader cache, the driver compiles and links every program from its
// source, and the game lets the driver's compiler go after each burst of compiling.
TEST(WorldPicture, AFirstRunWithNoShaderCacheSeesTheSame) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "Needs a display; ctest runs it in one of its own";
  const TemporaryFolder caches;
  setenv("XDG_CACHE_HOME", caches.Path().c_str(), 1);
  ExpectHomeAndTheStrikerToSeeTurfSkyCrowdAndGoal();
}

// Each change of scene has the window release what its renderers kept, and they must build it again.
TEST(WorldPicture, HomeIsDrawnAsBeforeAfterAMatch) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "Needs a display; ctest runs it in one of its own";
  GameDriver game({.hasWindow = true});
  ReachHome(game);
  game.Wait(0.5f);
  // Drawn before, so that the renderers hold what they drew home and the match with.
  ExpectHomeSet(game.Grab());
  EnterMatch(game);
  WaitForOwnShot(game);
  EXPECT_GT(ShareOf(game.Grab().Part(0.02f, 0.64f, 0.25f, 0.86f), IsTurf), 0.8);
  try {
    PlayMatch(game, Outcome::Win);
  } catch (const std::runtime_error&) {
    // The bot may win all the same; either result screen leads home.
    if (!IsMatchOver()) throw;
  }
  WatchRewards(game);
  GoHomeFromResult(game);
  // Whatever comes up at home after a first win.
  for (int popups = 0; popups < 5 && !game.CanTap("playButton"); ++popups) {
    game.PressBack();
    game.Wait(1);
  }
  game.Wait(2);
  ExpectHomeSet(game.Grab());
}

}  // namespace
