/*
 * Feeds hand-made swipes to the shot calculation and compares speed, gravity, path and end point
 * with numbers worked out beforehand. A test first sets the fixture's tuning and conditions, then
 * calls Calculate with a swipe and the flags of the extra steps it wants. The two curve tests go
 * further and fly the computed shot step by step, so that the prediction and the simulated flight
 * must agree on where the ball crosses the keeper's plane and the goal.
 */
#include "rules_fixture.h"

namespace {

using enum CALCULATION_FLAGS;
using Constants::BALL_RADIUS;
using ShotTest = RulesTest;

TEST_F(ShotTest, TheSwipesSpeedSetsTheBallsSpeedGravityAndKick) {
  tuning.striker.minDrawSpeed = 0.75f;
  tuning.striker.minGravity = 5;
  tuning.striker.maxGravity = 8;
  // Draw speeds from 0.75 to 3 map linearly to ball speeds from 12 to 21 and gravities from 8 down
  // to 5, clamped at both ends. 1.875 lies halfway: 12 + 0.5 * 9 = 16.5 and 8 - 0.5 * 3 = 6.5. A
  // bend costs power: -0.375 lowers the share from 1 to 0.75, which gives 18.75 and 5.75.
  const struct {
    float drawSpeed, deltaX, speed, gravity;
    int strikeType;
  } cases[] = {{0.1f, 0, 12, 8, 0}, {0.1f, 0.4f, 12, 8, 0}, {1.875f, 0, 16.5f, 6.5f, 0},
               {3, 0, 21, 5, 1},    {9, 0, 21, 5, 1},       {9, -0.375f, 18.75f, 5.75f, 1}};
  for (const auto& c : cases) {
    auto swipe = SwipeAt(0, 1, c.drawSpeed);
    swipe.deltaX = c.deltaX;
    const auto shot = Calculate(swipe);
    EXPECT_FLOAT_EQ(shot.ballActualSpeed, c.speed);
    EXPECT_FLOAT_EQ(shot.gameGravity, c.gravity);
    EXPECT_EQ(shot.strikeType, c.strikeType);
    EXPECT_NEAR(shot.shotDuration, 16.95f / c.speed, 1e-4);
    // Without flags nothing but the basic step runs.
    EXPECT_EQ(shot.acceleration, Vec3(0));
    EXPECT_EQ(shot.keeperShotDuration, 0);
    EXPECT_EQ(shot.ballKeeperPlanePosition, Vec3(0));
    EXPECT_EQ(shot.windAcc, 0);
    EXPECT_EQ(shot.curvePoint, 0);
  }
  conditions.longDistance = true;
  EXPECT_EQ(Calculate(SwipeAt(0, 1)).gameGravity, tuning.striker.minGravityLongDistance);
}

TEST_F(ShotTest, GroundShotsStayLowAndScuffedOnesGoWide) {
  // A GROUNDED_OUT shot ends 4 to the side, however near the middle it was aimed. An aim of
  // exactly 0 goes to the positive side.
  EXPECT_EQ(Calculate(SwipeAt(-0.2f, 0, 1, SHOT_TYPES::GROUNDED_OUT)).ballFinalPosition.x, -4);
  EXPECT_EQ(Calculate(SwipeAt(0, 0, 1, SHOT_TYPES::GROUNDED_OUT)).ballFinalPosition.x, 4);
  EXPECT_EQ(Calculate(SwipeAt(1, 2, 1, SHOT_TYPES::GROUNDED_IN)).velocity.y, 0);

  const auto fast = Calculate(SwipeAt(1, 2, 3, SHOT_TYPES::GROUNDED_IN));
  EXPECT_THAT(fast.velocity.y, testing::AllOf(testing::Ge(1), testing::Le(4)));
  EXPECT_EQ(fast.ballFinalPosition.y, BALL_RADIUS);
}

TEST_F(ShotTest, AKickIsFastAboveSeventeenAndAGroundShotSkipsAboveEighteen) {
  tuning.striker.minDrawSpeed = 1;
  tuning.striker.lowerShootLim = 13;
  // With these limits the speed is 13 + 8 * (drawSpeed - 1) / 2, so 2 gives 17, 2.25 gives 18 and
  // 2.2525 gives 18.01. Both thresholds are strict: 17 is still strike type 0, and 18 still runs
  // flat.
  const struct {
    float drawSpeed, speed;
    int strikeType;
    bool skips;
  } cases[] = {{2, 17, 0, false}, {2.25f, 18, 1, false}, {2.2525f, 18.01f, 1, true}, {3, 21, 1, true}};
  for (const auto& c : cases) {
    for (int i = 0; i < 20; ++i) {
      const auto shot = Calculate(SwipeAt(1, 1, c.drawSpeed, SHOT_TYPES::GROUNDED_IN));
      ASSERT_FLOAT_EQ(shot.ballActualSpeed, c.speed);
      EXPECT_EQ(shot.strikeType, c.strikeType) << c.speed;
      if (c.skips) {
        EXPECT_THAT(shot.velocity.y, testing::AllOf(testing::Ge(1), testing::Le(4))) << c.speed;
      } else {
        EXPECT_EQ(shot.velocity.y, 0) << c.speed;
      }
    }
  }
}

TEST_F(ShotTest, TheOrderOfTheFlagsChangesNothing) {
  conditions.stoppers = {{.x = 0.5f}};
  conditions.windDisplacement = -2;
  auto swipe = SwipeAt(1.5f, 0.6f);
  swipe.deltaX = -0.2f;
  // next_permutation stops when it wraps round to ascending order, so all 120 orders are visited
  // only if this list starts out ascending by enum value.
  std::vector flags{ACCURACY, CURVE, WIND, KEEPER, STOPPER};
  const base::Random seeded = random;
  std::optional<StrikerOutputValues> first;
  do {
    // Each run starts from the same random state; otherwise the scatter of ACCURACY alone would
    // make the orders differ.
    random = seeded;
    const auto shot = Calculate(swipe, flags);
    if (!first) first = shot;
    ASSERT_EQ(shot.ballFinalPosition, first->ballFinalPosition);
    ASSERT_EQ(shot.velocity, first->velocity);
    ASSERT_EQ(shot.acceleration, first->acceleration);
    ASSERT_EQ(shot.ballKeeperPlanePosition, first->ballKeeperPlanePosition);
    ASSERT_EQ(shot.stopperCollision, first->stopperCollision);
  } while (std::ranges::next_permutation(flags).found);
}

TEST_F(ShotTest, AccuracyScattersTheAimAndPullsANearMissBack) {
  tuning.striker.SetStrikerAttribute(2, 2, 11);
  for (int i = 0; i < 200; ++i) {
    const Vec3 inside = Calculate(SwipeAt(1, 0.15f), {ACCURACY}).ballFinalPosition;
    EXPECT_NEAR(inside.x, 1, 0.1001f);
    // The scatter is at most 0.1 each way, but the height has a floor at the ball's radius, so a
    // low aim is not pressed into the ground.
    EXPECT_THAT(inside.y, testing::AllOf(testing::Ge(BALL_RADIUS), testing::Le(0.2501f)));
    // Just outside the goal the aim is pulled to the inner corner, one radius inside it, so that
    // the whole ball fits.
    const Vec3 nearMiss = Calculate(SwipeAt(-3.4f, 2.6f), {ACCURACY}).ballFinalPosition;
    EXPECT_THAT(XY(nearMiss),
                IsNear(Vec2(goal.inner.left + BALL_RADIUS, goal.inner.top - BALL_RADIUS), 1e-4f));
    EXPECT_EQ(Calculate(SwipeAt(-4.9f, 1), {ACCURACY}).ballFinalPosition.x, -4);
  }

  // A beginner gets no help sideways, so a shot aimed wide stays wide.
  tuning.striker.SetStrikerAttribute(2, 2, 2);
  for (int i = 0; i < 200; ++i) {
    EXPECT_GE(Calculate(SwipeAt(3.1f, 1), {ACCURACY}).ballFinalPosition.x, goal.outer.right);
    EXPECT_EQ(Calculate(SwipeAt(0, 4), {ACCURACY}).ballFinalPosition.y, 3);
  }
}

TEST_F(ShotTest, TheWindCarriesTheBallOffItsAim) {
  // The drift takes the wind's sign but does not simply grow with it: 20 gives 1 and 30 gives 2,
  // yet 25 gives none.
  const std::pair<float, float> winds[] = {{20, 1}, {30, 2}, {50, 3}, {25, 0}, {0, 0}, {-20, -1}, {-50, -3}};
  for (const auto& [wind, drift] : winds) {
    conditions.windDisplacement = WindDisplacement(wind);
    const auto shot = Calculate(SwipeAt(0, 1), {WIND});
    EXPECT_EQ(shot.ballFinalPosition.x, drift) << wind;
    // A constant acceleration over the whole flight must add up to the same drift, by a * t * t /
    // 2, or the flying ball would miss its computed end point.
    EXPECT_NEAR(shot.windAcc * shot.shotDuration * shot.shotDuration / 2, drift, 1e-4) << wind;
  }
}

TEST_F(ShotTest, ACurvedShotSwingsOutAndComesBackWhereItWasCalculatedTo) {
  EXPECT_FLOAT_EQ(CurveDistance(0.6f, PlayerAttribute::Curve(3)), 2.7f);

  auto swipe = SwipeAt(0, 1);
  swipe.deltaX = 0.3f;
  const auto shot = Calculate(swipe, {KEEPER, CURVE});
  BallFlight flight = Kick(shot);
  // The stops follow the ball's way to the goal, since the flight only moves forwards. Aimed at x
  // 0, the ball must first be more than 0.5 out.
  FlyTo(flight, 45);
  EXPECT_GT(flight.Position().x, 0.5f);
  FlyTo(flight, Constants::KEEPER_POSITION.z);
  EXPECT_THAT(XY(flight.Position()), IsNear(XY(shot.ballKeeperPlanePosition), 0.25f));
  FlyTo(flight, Constants::GoalZPlane - 0.2f);
  EXPECT_THAT(XY(flight.Position()), IsNear(XY(shot.ballFinalPosition), 0.15f));
}

TEST_F(ShotTest, ADipLandsBelowItsAim) {
  const auto shot = Calculate(SwipeAt(0, 2, 2, SHOT_TYPES::DIP_SHOT));
  EXPECT_EQ(shot.ballYMagnus, shot.gameGravity);
  EXPECT_LT(shot.ballFinalPosition.y, 1.5f);
}

TEST_F(ShotTest, ASideWallSendsTheBallBackOnlyWhereItStands) {
  const auto bounced = Calculate(SwipeAt(5, 1), {KEEPER, WALL});
  EXPECT_NEAR(bounced.ballFinalPosition.x, 0, 0.2f);
  // The ball is further out at the keeper's plane than at the goal, so it passes the keeper on its
  // way back in.
  EXPECT_GT(bounced.ballKeeperPlanePosition.x, bounced.ballFinalPosition.x);

  const Vec2 unhindered[] = {{2, 1}, {3.2f, 1}, {5, 7}};  // Inside it, past its end, over it.
  for (Vec2 aim : unhindered) EXPECT_EQ(Calculate(SwipeAt(aim.x, aim.y), {WALL}).ballFinalPosition.x, aim.x);
}

// Where the ball crosses the upright plane at `z`, between two steps of its flight.
float CrossingX(BallFlight& flight, float z) {
  // Mixes the last two positions by how far z lies between them: from x 2.0 at z 49.9 to x 2.2 at
  // z 50.1, the plane z 50 gives 2.1. The flight must start short of z, since without a step both
  // points are the same and the fraction is undefined.
  Vec3 from = flight.Position();
  while (flight.Position().z < z && flight.LocalTime() < 5) {
    from = flight.Position();
    flight.Step(kFlightStep);
  }
  const Vec3 to = flight.Position();
  return Mix(from.x, to.x, (z - from.z) / (to.z - from.z));
}

// The wall of the wall shot, as the ball meets it in flight: its curve ends and it rebounds.
TEST_F(ShotTest, ACurvedShotOffTheWallComesBackWhereItWasCalculatedTo) {
  const GamePlay::WallData wall = conditions.wall;
  tuning.striker.SetStrikerAttribute(11, 2, 2);
  for (const float deltaX : {0.3f, -0.3f}) {
    auto swipe = SwipeAt(5, 1, 5);
    swipe.deltaX = deltaX;
    const auto shot = Calculate(swipe, {KEEPER, CURVE, WALL});
    BallFlight flight = Kick(shot);
    while (flight.Position().x < wall.collisionDistance && flight.LocalTime() < 5) flight.Step(kFlightStep);
    ASSERT_GT(flight.Position().z, wall.zPos - wall.wallLength / 2) << deltaX;
    flight.UpdateAcceleration(flight.Acceleration() * Vec3{0, 1, 1});
    flight.UpdateVelocity(flight.Velocity() * Vec3{-wall.bounceFactor, 1, 1});
    // The last step carried the ball past the wall's face. It is put back there, or the rebound
    // would start too far out and shift both crossings.
    flight.UpdatePosition({wall.collisionDistance, flight.Position().y, flight.Position().z});

    // This crossing has to be taken first: CrossingX moves the flight on, and the goal lies beyond
    // the keeper.
    EXPECT_NEAR(CrossingX(flight, Constants::KEEPER_POSITION.z), shot.ballKeeperPlanePosition.x, 0.06f)
        << deltaX;
    EXPECT_NEAR(CrossingX(flight, Constants::GoalZPlane), shot.ballFinalPosition.x, 0.06f) << deltaX;
  }
}

TEST_F(ShotTest, StoppersBlockALowShotButNotAHighOne) {
  // The hit index counts in this list from 0: the low ball meets the second stopper, at 1.1, which
  // gives 1. No hit gives -1.
  conditions.stoppers = {{.x = -1}, {.x = 1.1f}};
  const auto low = Calculate(SwipeAt(2, 0.5f), {STOPPER});
  EXPECT_TRUE(low.stopperCollision);
  EXPECT_EQ(low.stopperHitIndex, 1);
  const auto high = Calculate(SwipeAt(2, 2, 0.5f), {STOPPER});
  EXPECT_FALSE(high.stopperCollision);
  EXPECT_EQ(high.stopperHitIndex, -1);
}

}  // namespace
