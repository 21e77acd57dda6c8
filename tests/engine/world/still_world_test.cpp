#include <gtest/gtest.h>

#include <QtCore/QRect>
#include <cstdlib>

#include "engine/canvas/screen.h"
#include "engine/internal/housekeeping.h"
#include "engine/internal/stage.h"
#include "engine/world/camera.h"
#include "engine/world/quick/still_world.h"
#include "support/game/game_driver.h"
#include "support/game/login_flows.h"

// While the camera holds still, the world is kept in a layer and only the rectangles round what changed are
// drawn again. These look at a real window: ctest runs them in a virtual display of their own
// (tests/CMakeLists.txt), and without a display they skip.
namespace engine {
namespace {

using internal::StillWorld;
using Drawn = StillWorld::Drawn;

int Pipelines() { return internal::KeptPipelines(internal::Stage::Get().Window()); }

// A frame of the game, drawn as the running game draws it.
void Frame(GameDriver& game) {
  game.Frames(1);
  game.Draw();
}

void Frames(GameDriver& game, int count) {
  for (int i = 0; i < count; ++i) Frame(game);
}

// The pixels of two pictures of one size that differ by more than `levels` in a channel.
int Differing(const GameDriver::Picture& a, const GameDriver::Picture& b, int levels) {
  int count = 0;
  for (std::size_t i = 0; i < a.pixels.size(); ++i) {
    for (int shift : {0, 8, 16}) {
      const int one = static_cast<int>(a.pixels[i] >> shift & 0xFF),
                other = static_cast<int>(b.pixels[i] >> shift & 0xFF);
      if (std::abs(one - other) > levels) {
        ++count;
        break;
      }
    }
  }
  return count;
}

// The picture patched, and the same world drawn whole.
void ExpectPatchedAsWhole(GameDriver& game, Drawn expected = Drawn::Patched) {
  StillWorld& still = *StillWorld::Find();
  const GameDriver::Picture patched = game.Grab();
  ASSERT_EQ(still.LastDrawn(), expected);
  still.SetEnabled(false);
  const GameDriver::Picture whole = game.Grab();
  still.SetEnabled(true);
  ASSERT_EQ(still.LastDrawn(), Drawn::Whole);
  ASSERT_EQ(patched.pixels.size(), whole.pixels.size());
  if (const char* folder = std::getenv("STILL_SHOTS")) {
    static int n = 0;
    ++n;
    for (const auto* picture : {&patched, &whole}) {
      FILE* file = std::fopen(
          fmt::format("{}/{}_{}.ppm", folder, n, picture == &patched ? "patched" : "whole").c_str(), "wb");
      std::fprintf(file, "P6 %d %d 255\n", picture->width, picture->height);
      for (std::uint32_t p : picture->pixels) {
        const unsigned char rgb[3] = {static_cast<unsigned char>(p >> 16), static_cast<unsigned char>(p >> 8),
                                      static_cast<unsigned char>(p)};
        std::fwrite(rgb, 1, 3, file);
      }
      std::fclose(file);
    }
  }
  // The patches are drawn with the whole view's own lens, so only the layer's copy of the kept picture may
  // round a channel by a level.
  EXPECT_EQ(Differing(patched, whole, 1), 0);
}

QPoint OnScreen(Vec3 point) {
  const Vec3 seen = Camera::Main()->WorldToScreen(point);
  return {qRound(seen.x), qRound(ScreenSize().y - seen.y)};
}

TEST(StillWorld, KeepsTheWorldAndDrawsAgainOnlyRoundWhatChanged) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "Needs a display; ctest runs it in one of its own";
  GameDriver game({.scene = "WorldLab", .hasWindow = true});
  const Object lab = game.WaitFor("Lab");
  const Node ball = lab.Property("ball");
  const Node target = lab.Property("target");
  StillWorld& still = *StillWorld::Find();
  still.SetEnabled(true);
  // In front of the goal, and rolling along it: it is lively.
  const auto roll = [&](float metres) {
    ball.SetPosition(ball.Position() + Vec3(metres, 0, 0));
    Frame(game);
  };
  ball.SetPosition({-1.5f, 0.6f, 50.5f});
  Frame(game);
  ASSERT_EQ(still.LastDrawn(), Drawn::Whole);
  // The frame that keeps the world already shows the ball where it is now, not where it was last drawn.
  ball.SetPosition(ball.Position() + Vec3(0.3f, 0, 0));
  game.Frames(3);
  ExpectPatchedAsWhole(game, Drawn::Kept);
  roll(0.05f);
  EXPECT_EQ(still.LastDrawn(), Drawn::Whole);
  roll(0.05f);
  EXPECT_EQ(still.LastDrawn(), Drawn::Kept);
  // However the patch grows, it is drawn with the pipelines that the whole world was drawn with: a software
  // renderer compiles each new one.
  const int pipelines = Pipelines();
  for (int i = 0; i < 10; ++i) roll(0.05f);
  EXPECT_EQ(Pipelines(), pipelines);
  ASSERT_EQ(still.LastDrawn(), Drawn::Patched);
  ASSERT_EQ(still.LastPatches().size(), 1u);
  const QRect patch = still.LastPatches()[0];
  // From where the ball was when the world was kept to where it is now, and no further.
  EXPECT_TRUE(patch.contains(OnScreen(ball.Position())));
  EXPECT_TRUE(patch.contains(OnScreen(ball.Position() - Vec3(0.5f, 0, 0))));
  EXPECT_LT(patch.width() * patch.height(), ScreenSize().x * ScreenSize().y / 20);
  ExpectPatchedAsWhole(game);

  // The camera moves: the whole world is drawn, and kept again once it holds still.
  const Node camera = Camera::Main()->GetNode();
  camera.SetPosition(camera.Position() + Vec3(0.05f, 0, 0));
  roll(0.05f);
  EXPECT_EQ(still.LastDrawn(), Drawn::Whole);
  roll(0.05f);
  EXPECT_EQ(still.LastDrawn(), Drawn::Kept);
  roll(0.05f);
  EXPECT_EQ(still.LastDrawn(), Drawn::Patched);

  // Something that is not lively changes, as a stadium does when it is dressed.
  target.SetPosition(target.Position() + Vec3(0, 0.1f, 0));
  Frame(game);
  EXPECT_EQ(still.LastDrawn(), Drawn::Whole);
  Frames(game, 2);
  roll(0.05f);
  EXPECT_EQ(still.LastDrawn(), Drawn::Patched);

  // The ball into the net, behind its threads from here: what is in front of what stays right.
  for (int i = 0; i < 5; ++i) {
    ball.SetPosition(ball.Position() + Vec3(0, 0, 0.6f));
    Frame(game);
  }
  ExpectPatchedAsWhole(game);

  // Carried by a holder that draws nothing of its own, as the match's ball is, it is still drawn again only
  // round itself.
  const Node holder = lab.Property("wall");
  const Vec3 inTheNet = ball.Position();
  ball.SetParent(holder);
  ball.SetPosition(inTheNet);
  Frames(game, 3);
  for (int i = 0; i < 4; ++i) {
    holder.SetPosition(holder.Position() + Vec3(0.05f, 0, 0));
    Frame(game);
  }
  EXPECT_EQ(still.LastDrawn(), Drawn::Patched);
  ExpectPatchedAsWhole(game);
}

TEST(StillWorld, HomeDrawsOnlyTheFootballerAndWhatWavesAndFlickers) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "Needs a display; ctest runs it in one of its own";
  GameDriver game({.hasWindow = true});
  StillWorld::Find()->SetEnabled(true);
  ReachHome(game);
  Frames(game, 60);
  StillWorld& still = *StillWorld::Find();
  ASSERT_EQ(still.LastDrawn(), Drawn::Patched);
  long long patched = 0;
  for (const QRect& patch : still.LastPatches())
    patched += static_cast<long long>(patch.width()) * patch.height();
  EXPECT_GT(patched, 0);
  EXPECT_LT(static_cast<double>(patched), 0.6 * ScreenSize().x * ScreenSize().y);
  ExpectPatchedAsWhole(game);
}

}  // namespace
}  // namespace engine
