/*
 * Exercises the keeper's practice bench, both by calling his animation directly and by pressing
 * the bench's own buttons. The fixture loads the scene and looks up the keeper, his animator and
 * the ball, which the tests then question for the chosen dive, the positions of bones and whether
 * the ball is held.
 */
#include <gtest/gtest.h>

#include "engine/canvas/screen.h"
#include "practice/keeper_bench/mocker_keeper_rd.h"
#include "practice/keeper_bench/test_keeper_animation.h"
#include "support/game/game_driver.h"

namespace {

class KeeperBench : public testing::Test {
 protected:
  KeeperBench() {
    game.Frames(3);
    keeper = engine::Find<TestKeeperAnimation>();
    animator = keeper->GetObject().GetInChildren<engine::CharacterAnimator>();
    ball = engine::Find<BallRD>()->GetObject().As<engine::Node>();
  }

  void TapTimes(const char* button, int times) {
    while (times-- > 0) game.Tap(button);
  }

  GameDriver game{{.scene = "keeper_bench"}};
  engine::Ref<TestKeeperAnimation> keeper;
  engine::Ref<engine::CharacterAnimator> animator;
  engine::Node ball;
};

using KeeperBenchTour = KeeperBench;

TEST_F(KeeperBench, TheGlovesMeetABallAnywhereInTheGoalWithoutTheBodySinking) {
  // Eleven steps across and six up make 66 aims: x runs from -2.9 to 2.9 and y from 0.13 to 2.18.
  for (float x = -2.9f; x < 3; x += 0.58f) {
    for (float y = 0.13f; y < 2.2f; y += 0.41f) {
      const Vec3 aim{x, y, 51.83f};
      SCOPED_TRACE(testing::Message() << x << ", " << y);
      // The dive is given ten frames to arrive and ten are run, so the bones are measured at the
      // moment of contact.
      keeper->PlayAnimation({.save = SaveType::SAVE}, aim, 10 * GameDriver::kFrame, 0);
      game.Frames(10);
      const auto at = [&](const char* bone) { return animator->Bone(bone).Position(); };
      // A two-handed dive is judged by the point midway between the palms, a one-handed one by
      // whichever hand is nearer.
      const float miss = keeper->Plan().dive->UsesBothHands()
                             ? glm::distance(Mix(at("Palm.L"), at("Palm.R"), 0.5f), aim)
                             : std::min(glm::distance(at("Hold.L"), aim), glm::distance(at("Hold.R"), aim));
      EXPECT_LT(miss, 0.1f) << keeper->Plan().dive->name;
      for (const char* bone : {"Hips", "Head", "Shin.L", "Shin.R", "Foot.L", "Foot.R"})
        EXPECT_GT(at(bone).y, 0) << bone;
    }
  }
}

TEST_F(KeeperBenchTour, BothHandsHoldTheBallAndOneSendsItBack) {
  TapTimes("Up", 5);
  game.Tap("Play");
  game.Wait(1.2f);
  // A caught ball hangs under the keeper in the scene tree; one that is sent back does not.
  EXPECT_TRUE(ball.IsUnder(keeper->GetObject()));
  game.Screenshot("keeper_bench_catch");

  game.Tap("Right");
  EXPECT_EQ(game.TextOf("Region"), "X: 10  Y: 5");
  game.Tap("Play");
  game.Wait(0.65f);
  game.Screenshot("keeper_bench_dive");
  game.Wait(1);
  EXPECT_FALSE(ball.IsUnder(keeper->GetObject()));
  EXPECT_LT(ball.Position().z, 48);
}

TEST_F(KeeperBench, AnEarlySwipeOfTheDialChangesACloseDiveAndTheBallFliesOn) {
  game.Tap("Verdict");
  game.Tap("Play");
  EXPECT_EQ(keeper->Plan().dive->name, "F");
  game.Wait(1);
  EXPECT_GT(ball.Position().z, 53);

  // The swipe takes fractions of the canvas, so the knob's position is divided by the canvas size.
  const Vec2 knob = game.Find("Knob").Position() / engine::CanvasSize();
  game.Swipe({knob, knob + Vec2(0.19f, 0.1f)}, 0.2f);
  game.Tap("Play");
  EXPECT_EQ(keeper->Plan().dive->name, "B");

  // The bench's animation slot is for a probe of the developer's own: the dive it plays is the region's.
  engine::Find<MockerKeeperRD>()->SetAniamtion(3);
  EXPECT_EQ(KeeperAnimConstants::test_region, 3);
  game.Tap("Play");
  EXPECT_EQ(keeper->Plan().dive->name, "B");
  // The fixture does not own this value, so it is put back by hand rather than left at 3 for later
  // tests.
  KeeperAnimConstants::test_region = 0;
}

}  // namespace
