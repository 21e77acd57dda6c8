/*
 * Plays the simulation scene turn by turn: the player shoots, then keeps goal against the same
 * shot. A swipe starts the ball, its z is followed towards GoalZPlane, and the text of Verdict
 * tells how the turn ended. Checks on the flight have to come before the call of Verdict(), which
 * returns only when that text has gone again.
 */
#include <gmock/gmock.h>

#include "match/ball/ball.h"
#include "match/keeper/keeper.h"
#include "match/striker/striker.h"
#include "support/game/football.h"
#include "support/game/match_scene.h"
#include "support/log_capture.h"

namespace {

using Constants::GoalZPlane;

class SimulationTest : public testing::Test {
 protected:
  std::string Verdict() {
    game.WaitUntil([&] { return !game.TextOf("Verdict").empty(); });
    std::string verdict = game.TextOf("Verdict");
    // Waiting for the text to clear keeps the next call from returning this same verdict for a
    // turn that has not been played.
    game.WaitUntil([&] { return game.TextOf("Verdict").empty(); });
    return verdict;
  }

  // Gives the position in the first frame at or past z, so it may lie a little beyond. A ball that
  // stops short of z never satisfies the wait.
  Vec3 BallAt(float z) {
    game.WaitUntil([z] { return BallPosition().z >= z; });
    return BallPosition();
  }

  // Plays a striker's turn, which leaves the player in goal against the same shot.
  void Face(const Shot& shot) {
    Shoot(game, shot);
    Verdict();
  }

  void Strip(const std::string& name, int pictures, int framesApart) {
    for (int i = 0; i < pictures; ++i) {
      game.Screenshot(fmt::format("{}_{}", name, i));
      game.Frames(framesApart);
    }
  }

  GameDriver game{{.scene = "simulation"}};
};

TEST_F(SimulationTest, ASwipeToTheRightSendsTheBallToTheRight) {
  game.WaitUntil(CanShoot);
  game.Frames(4);
  game.Swipe({{0.5f, 0.2f}, {0.8f, 0.5f}}, 0.2f);
  // The camera goes with the ball, but stays behind it.
  EXPECT_GT(OnScreen(BallAt(GoalZPlane - 1)).x, 0.58f);
  EXPECT_EQ(Verdict(), "GOAL");
}

TEST_F(SimulationTest, AllFourCornersCanBeHitAndSaved) {
  // Each corner takes two turns, a goal as striker and a save as keeper, which makes the 4 goals
  // and 4 saves counted at the end.
  for (Vec2 corner : {Vec2{-2.6f, 1.95f}, Vec2{2.6f, 1.95f}, Vec2{-2.6f, 0.3f}, Vec2{2.6f, 0.3f}}) {
    SCOPED_TRACE(fmt::format("{}, {}", corner.x, corner.y));
    Shoot(game, {.aim = corner});
    EXPECT_LT(glm::distance(XY(BallAt(GoalZPlane - 0.2f)), corner), 0.25f);
    EXPECT_EQ(Verdict(), "GOAL");

    DiveCorrectly(game);
    const KeeperInputValues& swipe = CurrentTurn().keeperInputValues;
    const float swipedSide = swipe.endPosition.x - swipe.startPosition.x;
    WaitForFlightTime(game, CurrentTurn().strikerOutputValues.keeperShotDuration);
    // The product is positive when the hips are on the side of the screen that was swiped to: a
    // swipe of -0.3 with the hips at 0.4 gives -0.1 times -0.3, or 0.03.
    EXPECT_GT((OnScreen(Scene().keeper->GetAnimator()->Bone("Hips").Position()).x - 0.5f) * swipedSide, 0);
    game.Wait(0.4f);
    EXPECT_LT(BallPosition().z, GoalZPlane);
    EXPECT_EQ(Verdict(), "SAVE");
  }
  EXPECT_EQ(game.TextOf("Goals"), "4");
  EXPECT_EQ(game.TextOf("Saves"), "4");
}

// Guards the tuning and the camera together.
TEST_F(SimulationTest, CasualSwipesAtTheGoalScoreWithSomePace) {
  // The fixed seed gives the same six swipes on every run. The draws are made in the order
  // written, so one more or one fewer changes all that follow.
  base::Random hand(3);
  for (int i = 0; i < 6; ++i) {
    game.WaitUntil(CanShoot);
    game.Frames(4);
    const Vec2 from{hand.Range(0.4f, 0.6f), hand.Range(0.15f, 0.3f)};
    const Vec2 to{hand.Range(0.15f, 0.85f), hand.Range(0.42f, 0.55f)};
    const Vec2 wobble{hand.Range(-0.05f, 0.05f), 0};
    game.Swipe({from, Mix(from, to, 0.5f) + wobble, to}, hand.Range(0.12f, 0.25f));
    EXPECT_GT(CurrentTurn().strikerOutputValues.ballActualSpeed, 14) << i;
    EXPECT_EQ(Verdict(), "GOAL") << i;
  }
}

TEST_F(SimulationTest, ABentSwipeCurvesTheBallOutAndBack) {
  Shoot(game, {.aim = {0, 1.2f}, .bend = -0.25f});
  // The aim is the middle, so the bend alone carries the ball past -0.4 on the way, and it must be
  // back within 0.25 of the middle at the goal.
  EXPECT_LT(BallAt(45).x, -0.4f);
  EXPECT_NEAR(BallAt(GoalZPlane - 0.2f).x, 0, 0.25f);
}

TEST_F(SimulationTest, WrongEarlyLateAndMissingSwipesLetTheBallIn) {
  // The first three spoil a correct dive in one way each: turned by 180, a quarter of a second
  // early, a quarter late. Not swiping at all counts as the wrong way.
  const std::pair<std::function<void()>, std::string> attempts[] = {
      {[&] { DiveCorrectly(game, 180); }, "WRONG WAY"},
      {[&] { DiveCorrectly(game, 0, -0.25f); }, "TOO EARLY"},
      {[&] { DiveCorrectly(game, 0, 0.25f); }, "TOO LATE"},
      {[] {}, "WRONG WAY"},
      {[&] {
         game.WaitUntil(CanDive);
         game.Swipe({{0.5f, 0.5f}, {0.2f, 0.55f}}, 0.1f);  // During the run-up.
       },
       "TOO EARLY"},
  };
  for (const auto& [attempt, verdict] : attempts) {
    Face({.aim = {2.5f, 1.2f}, .drawSpeed = 1.2f});
    attempt();
    BallAt(GoalZPlane + 0.5f);
    EXPECT_EQ(Verdict(), verdict);
  }
}

TEST_F(SimulationTest, AKeeperWhoStandsStillHoldsASoftShotAtHim) {
  Face({.aim = {0, 0.6f}, .drawSpeed = 0.7f});
  // Verdict() would return only after the text has gone; here the ball has to be looked at while
  // the keeper still holds it, as a child of his own object.
  game.WaitUntil([&] { return game.TextOf("Verdict") == "SAVE"; });
  game.Wait(1);
  EXPECT_TRUE(Scene().ball->GetObject().IsUnder(Scene().keeper->GetObject()));

  game.WaitUntil(CanShoot);
  EXPECT_LT(glm::distance(BallPosition(), Constants::BALL_POSITION), 1e-3f);
}

TEST_F(SimulationTest, ATapIsNoShotButARestingFingerIs) {
  game.WaitUntil(CanShoot);
  game.TapAt({0.5f, 0.3f});
  game.Wait(2);
  ASSERT_TRUE(CanShoot());
  EXPECT_FALSE(game.IsShown("SwipeLine"));

  // The finger is never lifted or moved, yet the turn is played and ends with a ball that goes
  // out.
  game.TouchDown({0.5f, 0.3f});
  EXPECT_EQ(Verdict(), "OUT");
}

TEST_F(SimulationTest, ThePanelTunesTheShot) {
  LogCapture log;
  game.Tap("Tuning");
  game.Tap("Power/Down");
  EXPECT_EQ(game.TextOf("Power/Level"), "Level: 2");
  EXPECT_EQ(game.TextOf("GoalKeeping/Level"), "Level: 1");
  // Ten steps up from 2 would make 12, so reading 11 shows that the level stops there.
  for (int i = 0; i < 10; ++i) game.Tap("Power/Up");
  EXPECT_EQ(game.TextOf("Power/Level"), "Level: 11");

  const auto type = [&](std::string_view text) {
    game.Tap("DxClamp/Field");
    game.Find("DxClamp/Field").Set("text", std::string());
    game.Type(text);
    game.PressKey('\n');
  };
  type("2");
  EXPECT_FLOAT_EQ(Scene().tuning.striker.deltaXMax, 2)
      << "A typed value past the slider's end is tuned as typed";
  type("0.1");
  // Text that is no number is logged and changes nothing: the 0.1 typed before it is still in
  // force when the shot is taken.
  type("wide");
  EXPECT_TRUE(log.Contains("not a number"));
  game.Tap("Tuning");

  // The bend asks for more than the limit, so deltaX comes out as exactly 0.1.
  Shoot(game, {.aim = {0, 1}, .drawSpeed = 6, .bend = 0.3f});
  EXPECT_FLOAT_EQ(CurrentTurn().strikerInputValues.deltaX, 0.1f);
  EXPECT_GT(CurrentTurn().strikerOutputValues.ballActualSpeed, 24);
}

using SimulationTour = SimulationTest;

// The alias gives the picture tests a suite name of their own on the same fixture, so they can be
// filtered apart.
TEST_F(SimulationTour, AKickAndItsSave) {
  game.WaitUntil(CanShoot);
  game.Wait(0.5f);
  game.Screenshot("simulation_striker");
  game.Swipe(SwipeFor({.aim = {2.3f, 1.8f}, .bend = 0.28f}), 0.25f);
  game.Screenshot("simulation_swipe");
  game.Wait(0.55f);
  // Six pictures 6 frames apart, then four 14 apart, cover 36 and 56 frames. They are timed from
  // the swipe, so a wait added before them shifts what each one shows.
  Strip("simulation_kick", 6, 6);
  Strip("simulation_flight", 4, 14);
  EXPECT_EQ(Verdict(), "GOAL");

  game.Wait(1);
  game.Screenshot("simulation_keeper");
  DiveCorrectly(game);
  game.Wait(0.2f);
  Strip("simulation_save", 5, 10);
  EXPECT_EQ(Verdict(), "SAVE");
  game.Tap("Tuning");
  game.Screenshot("simulation_panel");
}

TEST_F(SimulationTour, APostHit) {
  Shoot(game, {.aim = {-3.15f, 1.2f}});
  BallAt(49);
  Strip("simulation_post", 6, 6);
  // The strip has let 36 frames pass since z 49, and the ball must have come back off the post by
  // then.
  EXPECT_LT(BallPosition().z, GoalZPlane - 1);
  EXPECT_EQ(Verdict(), "POST");
}

}  // namespace
