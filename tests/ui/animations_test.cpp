/*
 * Plays the animations of one scene through a GameDriver and checks offset, scale, alpha and
 * colour at chosen moments. The fixture waits for the scene's slide box, so each test starts once
 * that is there.
 */
#include <gtest/gtest.h>

#include "support/game/game_driver.h"
#include "ui/animations/screen_animations.h"

namespace {

class Animations : public testing::Test {
 protected:
  Animations() { game.WaitFor("slide"); }

  GameDriver game{{.scene = "animations"}};
};

TEST_F(Animations, ASlideEndsExactlyAtRestAndThenCallsBack) {
  const engine::Widget box = game.Find("slide");
  bool isDone = false;
  box.Get<ScreenAnimations>()->PlayAnim([&] { isDone = true; });
  game.Wait(0.1f);
  EXPECT_NEAR(box.Offset().x, -80, 0.1);
  EXPECT_NEAR(box.Alpha(), 0.2, 0.001);
  game.WaitUntil([&] { return isDone; }, 0.5f);
  // Exact, unlike the checks on the way: the last step must land on rest, not near it.
  EXPECT_TRUE(box.Offset() == Vec2(0) && box.Alpha() == 1);
}

TEST_F(Animations, PlayingAgainOrAfterAResetNeverDrifts) {
  const engine::Widget ease = game.Find("ease");
  const engine::Widget fold = game.Find("fold");
  // Covers a reset first, two plays in a row and a play after a reset. Were a play to start from
  // the current offset, the second in a row would end at 160, not 80.
  for (const bool plays : {false, true, true, false, true}) {
    for (const engine::Widget& box : {ease, fold})
      plays ? box.Get<IAnimations>()->PlayAnim() : box.Get<IAnimations>()->ResetAnim();
    game.Wait(0.6f);
    EXPECT_EQ(ease.Offset().y, plays ? 80 : 0);
    EXPECT_EQ(fold.Scale(), Vec2(1, plays ? 1 : 0));
  }
}

TEST_F(Animations, ABloomPeaksHalfwayToItsScale) {
  game.Wait(1);
  EXPECT_NEAR(game.Find("bloom").Scale().x, 1.1, 0.005);
  game.Wait(1);
  EXPECT_NEAR(game.Find("bloom").Scale().x, 1, 0.005);
}

TEST_F(Animations, AToggleBlendsItsTargetsColours) {
  game.Tap("toggle");
  game.Wait(0.1f);
  EXPECT_EQ(game.Find("lamp").As<engine::Graphic>().GetColor(), (Color{1, 0, 0}));
}

}  // namespace
