/*
 * Flies calculated balls step by step past the goal, its frame, stoppers, the keeper and the back
 * wall, without a scene, and checks the events and the velocity that result. A test describes a
 * swipe, turns it into a shot with Calculate, starts the flight with Kick and advances it by
 * kFlightStep. Calculate reads the fixture's tuning and conditions when it is called, so a test
 * changes them first.
 */
#include "match/rules/swipe.h"
#include "rules_fixture.h"

namespace {

using enum CALCULATION_FLAGS;
using Constants::GoalZPlane;
using FlightTest = RulesTest;

TEST_F(FlightTest, AGoalEndsInTheBackOfTheNet) {
  BallFlight flight = Kick(Calculate(SwipeAt(1, 1)));
  FlyTo(flight, GoalZPlane + 1);
  // Crossing the line does not end the flight: one unit behind it no end is reported yet, and the
  // end comes together with the net.
  EXPECT_FALSE(flight.TakeEvents().ended);

  const FlightEvents events = FlyFor(flight, 0.1f);
  EXPECT_TRUE(events.hitNet && events.ended);
  EXPECT_NEAR(flight.Velocity().z, -0.5f, 0.01f);
  EXPECT_LT(flight.Position().z, GoalZPlane + tuning.goal.goalDepth);
}

TEST_F(FlightTest, NoBallIsFastEnoughToPassThroughTheFrame) {
  tuning.striker.SetStrikerAttribute(11, 2, 2);
  // The speed climbs from 3 to 5 in steps of 0.02, so the steps of about a hundred flights fall at
  // different distances from the frame. A single speed could miss the one whose step jumps over
  // the post.
  for (float drawSpeed = 3; drawSpeed < 5; drawSpeed += 0.02f) {
    BallFlight out = Kick(Calculate(SwipeAt(3.15f, 1, drawSpeed)));
    const FlightEvents rebound = FlyFor(out, 1.5f);
    EXPECT_TRUE(rebound.hitPost && !rebound.hitNetOutside) << drawSpeed;
    EXPECT_LT(out.Position().z, GoalZPlane - 2) << drawSpeed;

    BallFlight in = Kick(Calculate(SwipeAt(0, 2.25f, drawSpeed)));
    const FlightEvents offTheBar = FlyFor(in, 1.5f);
    EXPECT_TRUE(offTheBar.hitPost && offTheBar.hitNet) << drawSpeed;
  }
}

TEST_F(FlightTest, AWideShotEndsLateAndComesBackOffTheWall) {
  const auto shot = Calculate(SwipeAt(4, 3));
  BallFlight flight = Kick(shot);
  // The end is due between 0.45 and about 0.55 seconds after shotDuration. The second FlyFor
  // carries on with the same flight, so the times add up.
  EXPECT_FALSE(FlyFor(flight, shot.shotDuration + 0.45f).ended);
  EXPECT_TRUE(FlyFor(flight, 0.1f).ended);
  // The ball flies on after the end was reported, and these six seconds give it time to reach the
  // wall and turn back.
  FlyFor(flight, 6);
  EXPECT_LT(flight.Velocity().z, 0);
  EXPECT_LT(flight.Position().z, kBackWall);
}

TEST_F(FlightTest, TheKeeperCannotTouchABallThatAStopperBlocked) {
  conditions.stoppers = {{.x = 0}};
  BallFlight flight = Kick(Calculate(SwipeAt(0, 0.5f), {STOPPER}));
  EXPECT_TRUE(FlyFor(flight, 0.6f).hitStopper);
  // Half of the 21 that the test of the regions below uses for the same draw speed, turned round.
  EXPECT_FLOAT_EQ(flight.Velocity().z, -10.5f);

  // Even a catch must leave a blocked ball moving at the speed the stopper gave it.
  flight.KeeperBallCollision(Anims::H, true, 0, random);
  EXPECT_TRUE(flight.Moving());
  EXPECT_FLOAT_EQ(flight.Velocity().z, -10.5f);
}

TEST_F(FlightTest, TheKeeperHoldsOrParriesByRegion) {
  // The velocity depends on the region and not on the catch: D gives 21 * -0.12 = -2.52 in both
  // rows, and only Moving tells a held ball from a parried one. A is still moving although catches
  // is true, and the positive share of C lets the ball go on towards the goal.
  const struct {
    Anims region;
    bool catches, moving;
    float zShare;
  } cases[] = {{Anims::D, true, false, -0.12f}, {Anims::D, false, true, -0.12f},
               {Anims::A, true, true, -0.3f},   {Anims::C, false, true, 0.12f},
               {Anims::M, false, true, -0.18f}, {Anims::J, false, true, -0.24f}};
  for (const auto& c : cases) {
    BallFlight flight = Kick(Calculate(SwipeAt(0, 1)));
    FlyTo(flight, Constants::KEEPER_POSITION.z);
    flight.KeeperBallCollision(c.region, c.catches, 0, random);
    EXPECT_TRUE(flight.TakeEvents().ended);
    EXPECT_EQ(flight.Moving(), c.moving);
    EXPECT_NEAR(flight.Velocity().z, 21 * c.zShare, 1e-3);
  }
}

// The hands come in the frame nearest to the moment, which can be a step before the ball reaches them.
TEST_F(FlightTest, AParryJustShortOfTheLineTurnsTheBallAtTheLineAndAnEarlierOneWhereItIs) {
  const float line = Constants::KEEPER_POSITION.z;
  for (const float before : {0.4f, 3.0f}) {
    BallFlight flight = Kick(Calculate(SwipeAt(-1, 1.5f)));
    FlyTo(flight, line - before);
    // Copied before the touch, because KeeperBallCollision can change both the position and the
    // velocity.
    const Vec3 at = flight.Position(), v = flight.Velocity();
    flight.KeeperBallCollision(Anims::E, false, -1, random);
    if (before < 1) {
      // The distance left divided by the speed is the time to the line. At a speed of 21, the last
      // 0.4 take about 0.019 seconds.
      const Vec3 onTheLine = at + v * ((line - at.z) / v.z);
      EXPECT_LT(glm::distance(flight.Position(), onTheLine), 1e-4f);
      EXPECT_NEAR(onTheLine.z, line, 1e-4f);
    } else {
      EXPECT_EQ(flight.Position(), at);
    }
    EXPECT_LT(flight.Velocity().z, 0);
  }
}

TEST_F(FlightTest, AnyScribbleGivesAFlightThatSettlesAndEndsOnce) {
  for (int i = 0; i < 3000; ++i) {
    SCOPED_TRACE(i);
    SwipePath path({random.Value(), random.Value()});
    const float reach = random.Range(0.0f, 0.4f);
    for (int points = random.Range(0, 6); points > 0; --points) {
      path.Extend(path.GetEndCoordinates() + Vec2{random.Range(-1, 2), random.Range(-1, 3)} * reach);
    }
    path.Close(path.GetEndCoordinates());
    auto swipe = MeasureSwipe(path, random.Range(0, 10) * 0.1f, tuning.striker);
    // A random target replaces the measured one, so balls go into the goal, at the frame and wide,
    // whatever the scribble looked like.
    swipe.ballFinalPos = {random.Range(-5.0f, 5.0f), random.Range(0.0f, 3.5f), GoalZPlane};

    tuning.striker.SetStrikerAttribute(random.Range(2, 12), random.Range(2, 12), random.Range(2, 12));
    conditions.ballPosition.z = random.Chance(0.5f) ? 35.5f : 29;
    conditions.windDisplacement = random.Range(-3, 4);
    conditions.stoppers = {{.x = random.Range(-2.0f, 2.0f)}};
    const auto shot = Calculate(swipe, {ACCURACY, CURVE, WIND, KEEPER, STOPPER});
    ASSERT_TRUE(shot.IsPlayable());

    BallFlight flight = Kick(shot);
    bool keeperWillTouch = random.Chance(0.3f);
    int endings = 0;
    while (flight.Moving() && flight.LocalTime() < 5) {
      flight.Step(kFlightStep);
      // The time is tested first, so the flag stays set until the ball is due at the keeper. The
      // exchange then clears it, which allows one touch per flight at most.
      if (flight.LocalTime() >= shot.keeperShotDuration && std::exchange(keeperWillTouch, false)) {
        flight.KeeperBallCollision(static_cast<Anims>(random.Range(0, 17)), random.Chance(0.5f), 1, random);
      }
      // Events are taken after every step and counted, so a flight that reported its end twice
      // would fail as much as one that never did.
      endings += flight.TakeEvents().ended;
    }
    ASSERT_EQ(endings, 1);
    ASSERT_LT(glm::distance(flight.Position(), tuning.goal.goalPosition), 45);
    ASSERT_GE(flight.Position().y, Constants::BALL_RADIUS);
    ASSERT_TRUE(!flight.Moving() || glm::length(XZ(flight.Velocity())) < 8);
  }
}

// A ball bound for a post or the bar turns where it touches it, from outside or inside, glancing or full: not
// a step early or late, nor with its middle in the post.
TEST_F(FlightTest, ABallTurnsOffTheFrameWhereItTouchesIt) {
  const float post = goal.middle.right, bar = goal.middle.top, line = Constants::GoalZPlane;
  // Ball and pole touch when their middles are as far apart as both radii together.
  const float touching = tuning.goal.ballRadius + tuning.goal.poleRadius;
  // Negative values aim inside the goal, left of the right post or under the bar, and positive
  // ones outside.
  for (const float aside : {-0.17f, -0.09f, -0.01f, 0.01f, 0.09f}) {
    for (const bool offTheBar : {false, true}) {
      SCOPED_TRACE(fmt::format("{} off the {}", aside, offTheBar ? "bar" : "post"));
      const Vec2 aim = offTheBar ? Vec2(0.5f, bar + aside) : Vec2(post + aside, 1);
      BallFlight flight = Kick(Calculate(SwipeAt(aim.x, aim.y)));
      bool hit = false;
      while (!hit && flight.LocalTime() < 3) {
        flight.Step(kFlightStep);
        hit = flight.TakeEvents().hitPost;
      }
      ASSERT_TRUE(hit);
      const Vec3 ball = flight.Position();
      // The bar runs along x and the post along y, so the distance is measured in the two other
      // axes.
      const float apart = offTheBar ? glm::length(Vec2(ball.y - bar, ball.z - line))
                                    : glm::length(Vec2(ball.x - post, ball.z - line));
      EXPECT_NEAR(apart, touching, 0.005f);
    }
  }
}

}  // namespace
