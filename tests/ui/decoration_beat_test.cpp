#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/animation/animator.h"
#include "engine/time.h"
#include "support/game/game_driver.h"
#include "support/game/login_flows.h"
#include "support/game/matchmaking_flows.h"

// Endless decorations move on one beat, so that a screen left alone draws nothing between two beats. This
// looks at a real window: ctest runs it in a virtual display of its own (tests/CMakeLists.txt), and without a
// display it skips.
namespace {

// The top bar's coins and gems glint now and then, at every frame while they do.
bool Glinting() {
  return std::ranges::any_of(engine::FindAll<engine::Animator>(), [](const auto& animator) {
    return animator->IsPlaying() && animator->GetObject().Name().ends_with("Counter");
  });
}

TEST(DecorationBeat, TheTierScreenLeftAloneDrawsOnlyOnTheBeat) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "Needs a display; ctest runs it in one of its own";
  GameDriver game({.hasWindow = true});
  ReachHome(game);
  OpenTiers(game);
  game.Wait(1);
  game.Draw();
  constexpr int kFrames = 180;
  int drawn = 0, offTheBeat = 0;
  for (int frame = 0; frame < kFrames; ++frame) {
    const double beat = engine::DecorationTime();
    const bool glinted = Glinting();
    game.Frames(1);
    if (!game.HasChangesToDraw()) continue;
    ++drawn;
    if (engine::DecorationTime() == beat && !glinted && !Glinting()) ++offTheBeat;
    game.Draw();
  }
  EXPECT_EQ(offTheBeat, 0);
  // The rays, the emblems and the online dots move at every beat or so, but never between two.
  EXPECT_GT(drawn, 0);
  EXPECT_LE(drawn, kFrames * engine::kDecorationBeats / 60 + kFrames / 4);
}

}  // namespace
