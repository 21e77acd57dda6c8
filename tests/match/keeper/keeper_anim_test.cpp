/*
 * Plays shots and dives frame by frame in the simulation scene and measures the figures' bones
 * against the ball, taking screenshots from close by. Save runs a shot with a well-timed dive and
 * returns how near a glove came; other tests step the frames themselves, because what they look
 * for happens at one moment of the flight. The limits are distances in the world's units, and the
 * camera has no part in them.
 */
#include <gtest/gtest.h>

#include "match/ball/ball.h"
#include "match/keeper/keeper.h"
#include "match/striker/striker.h"
#include "support/game/football.h"
#include "support/game/match_scene.h"

namespace {

// Plays shots and saves in the simulation, and watches them from close by.
class PlayersTour : public testing::Test {
 protected:
  static Vec3 Bone(const char* name) { return Scene().keeper->GetAnimator()->Bone(name).Position(); }

  // The camera is left standing when this returns, so a test that needs several in turn has to
  // make and destroy its own.
  static void CloseUp(Vec3 from, Vec3 at) {
    const auto camera = engine::Instantiate("Test/CloseUp").As<engine::Node>();
    camera.SetPosition(from);
    camera.LookAt(at);
  }

  // Saves a shot, and gives the least distance between the ball and a glove.
  float Save(const Shot& shot, const std::string& name) {
    Shoot(game, shot);
    DiveCorrectly(game);
    CloseUp({shot.aim.x * 0.6f + 1, 1.3f, 44}, {shot.aim.x * 0.7f, 1.1f, 52});
    const float arrival = CurrentTurn().strikerOutputValues.keeperShotDuration;
    // Turns the flight time that is left into whole frames, so that frame 0 of the loop is the
    // ball's arrival. Were a frame 1/60 of a second, 0.5 seconds left would start the loop at -30.
    const int contactFrame =
        std::lround((arrival - Scene().ball->GetBall()->GetLocalTime()) / GameDriver::kFrame);
    float nearest = 99;
    for (int frame = -contactFrame; frame < 80; ++frame) {
      for (const char* palm : {"Palm.L", "Palm.R"})
        nearest = std::min(nearest, glm::distance(Bone(palm), BallPosition()));
      deepest = std::max(deepest, BallPosition().z);
      // Adding 100 keeps the names free of minus signs and in order of time: -20 becomes 080, the
      // arrival 100, and 76 becomes 176.
      if (std::ranges::count(std::array{-20, -10, -2, 0, 2, 14, 34, 76}, frame) > 0) {
        game.Screenshot(fmt::format("{}_{:03}", name, frame + 100));
      }
      game.Frames(1);
    }
    return nearest;
  }

  GameDriver game{{.scene = "simulation"}};
  // The greatest z the ball reached during Save, kept here because Save already returns the
  // distance to the glove.
  float deepest = 0;
};

TEST_F(PlayersTour, AParriedBallTurnsBackAtTheGlove) {
  EXPECT_LT(Save({.aim = {-2.5f, 1.8f}}, "close_parry"), 0.3f);
  EXPECT_LT(deepest, Constants::KEEPER_POSITION.z + 0.35f);
  // The aim lies at -2.5, so hips beyond -1 show that he went to the ball's side and did not just
  // reach out.
  EXPECT_LT(Bone("Hips").x, -1);
}

TEST_F(PlayersTour, ACaughtBallStaysBetweenTheGlovesUntilTheNextTurn) {
  EXPECT_LT(Save({.aim = {0.3f, 1.1f}, .drawSpeed = 0.55f}, "close_catch"), 0.2f);
  EXPECT_LT(glm::distance(Mix(Bone("Palm.L"), Bone("Palm.R"), 0.5f), BallPosition()), 0.08f);
  game.WaitUntil(CanShoot);
  EXPECT_LT(glm::distance(BallPosition(), Constants::BALL_POSITION), 0.01f);
  EXPECT_EQ(Scene().keeper->GetAnimator()->CurrentState(), "Idle");
}

TEST_F(PlayersTour, ALowBallLoopsOverAKeeperWhoDivedTooEarlyAndGoesIn) {
  Shoot(game, {.aim = {-1.4f, -0.4f}, .drawSpeed = 1});
  // The last argument moves the swipe 0.45 seconds ahead of the right time, and the verdict is
  // asserted so that the rest does not run on another kind of dive.
  DiveCorrectly(game, 0, -0.45f);
  ASSERT_EQ(CurrentTurn().keeperOutputValues.save, SaveType::TOO_EARLY);
  CloseUp({-5, 1, 48.5f}, {-1.5f, 0.4f, 52});
  game.WaitUntil([] { return BallPosition().z > 50; });
  // The ball must still be low here, or its height over the keeper would prove no loop.
  ASSERT_LT(BallPosition().y, 0.2f);
  float heightOverHim = 0;
  for (int frame = 0; frame < 40; ++frame) {
    // Overwritten while the ball is in front of his hips, so what remains is its height in the
    // last frame before it passes them.
    if (BallPosition().z < Bone("Hips").z) heightOverHim = BallPosition().y;
    if (frame % 3 == 0 && frame < 24) game.Screenshot(fmt::format("close_early_{:03}", frame));
    game.Frames(1);
  }
  EXPECT_GT(heightOverHim, 0.45f);
  EXPECT_GT(BallPosition().z, Constants::GoalZPlane + 1);
  EXPECT_TRUE(Scene().goal.inner.Contains(BallPosition().x, BallPosition().y));
}

TEST_F(PlayersTour, TheBallLeavesWhenTheBootArrives) {
  Shoot(game, {.aim = {1, 1}});
  CloseUp({5.5f, 1.2f, 33.5f}, {0, 0.8f, 35.1f});
  const engine::Node& toes = Scene().striker->GetAnimator()->Bone("Toes.R");
  int frame = 0;
  const auto watch = [&] {
    if (frame % 8 == 0) game.Screenshot(fmt::format("close_kick_{:03}", frame));
    game.Frames(1);
    ++frame;
  };
  while (frame < 120 && !Scene().ball->GetPhysics()->Moving()) watch();
  // The loop above ends with the first frame in which the ball moves, or after 120 frames. The
  // distance is taken to the ball's resting place, as the ball itself may have left it by now.
  EXPECT_LT(glm::distance(toes.Position(), Constants::BALL_POSITION), 0.22f);
  game.Screenshot(fmt::format("close_kick_{:03}_contact", frame));
  for (int i = 0; i < 24; ++i) watch();
}

// Balls that strike a post, glancing off its inside and its outside, seen from above it.
TEST_F(PlayersTour, ABallTurnsOffThePostWhereItTouchesIt) {
  game.WaitUntil(CanShoot, 30);
  const float post = Scene().goal.middle.right;
  // Offsets from the post's position: 0.03 towards the middle of the goal and 0.06 away from it.
  for (const auto& [name, aside] : {std::pair{"inside", -0.03f}, std::pair{"outside", 0.06f}}) {
    Shoot(game, {.aim = {post + aside, 1}});
    const auto camera = engine::Instantiate("Test/CloseUp").As<engine::Node>();
    camera.SetPosition({post, 3.4f, Constants::GoalZPlane - 0.4f});
    camera.LookAt({post, 1, Constants::GoalZPlane});
    game.WaitUntil([] { return BallPosition().z > Constants::GoalZPlane - 1.2f; });
    for (int frame = 0; frame < 6; ++frame) {
      game.Screenshot(fmt::format("post_{}_{}", name, frame));
      game.Frames(1);
    }
    camera.Destroy();
    // Nothing is asserted about the rebound; the pictures are the result. The late dive merely
    // lets the turn run to its end, so that the next shot can be taken.
    game.WaitUntil(CanDive, 30);
    DiveCorrectly(game, 0, 0.6f);
    game.WaitUntil(CanShoot, 30);
  }
}

}  // namespace
