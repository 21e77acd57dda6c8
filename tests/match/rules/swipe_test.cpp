/*
 * Checks the way from a finger's trail to a shot's aim. A SwipePath collects points given as
 * shares of the screen, MeasureSwipe turns the closed path and its drawing time into speed, bend
 * and shot type, and CalculateBallFinalPosition turns the end of the swipe into a point at the
 * goal. The path has to be closed before it is measured, since closing sets its end point.
 */
#include "match/rules/swipe.h"

#include "match/rules/aim.h"
#include "rules_fixture.h"

namespace {

using SwipeTest = RulesTest;

// The points must not be empty. The first one is given to the path twice, which is harmless
// because a move of no length is not recorded.
SwipePath Draw(std::vector<Vec2> points) {
  SwipePath path(points.front());
  for (Vec2 point : points) path.Extend(point);
  path.Close(points.back());
  return path;
}

TEST_F(SwipeTest, APathRecordsOnlyRealMoves) {
  SwipePath path({0.5f, 0.2f});
  EXPECT_FALSE(path.Extend({0.5f, 0.209f}));
  path.Extend({0.52f, 0.3f});
  path.Extend({0.55f, 0.45f});
  const float length = path.GetLineLength();
  path.Close({0.56f, 0.5f});

  // Closing sets the end point and nothing else: the length stays, and the top and the right
  // extreme remain at (0.55, 0.45) although the end lies higher and further right.
  EXPECT_EQ(path.GetLineLength(), length);
  EXPECT_EQ(path.GetEndCoordinates(), Vec2(0.56f, 0.5f));
  EXPECT_EQ(path.GetMedianCoordinates(), Vec2(0.55f, 0.45f));
  EXPECT_EQ(path.GetTopYPosition(), Vec2(0.55f, 0.45f));
  EXPECT_EQ(path.GetExteremeLeft(), Vec2(0.5f, 0.2f));
  EXPECT_EQ(path.GetExteremeRight(), Vec2(0.55f, 0.45f));
  EXPECT_FLOAT_EQ(MeasureSwipe(Draw({{0.5f, 0.1f}, {0.5f, 0.6f}}), 0.25f, tuning.striker).drawSpeed, 2);
}

TEST_F(SwipeTest, BandsIncludeTheirUpperBound) {
  using enum SWIPE_REGION;
  const std::pair<float, SWIPE_REGION> cases[] = {
      {0, A}, {0.25f, A}, {0.2501f, B}, {0.41f, B}, {0.57f, C}, {0.67f, D}, {1, E}, {1.01f, A}, {-0.1f, A}};
  for (const auto& [y, band] : cases) EXPECT_EQ(GetRegion(y), band) << y;
}

TEST_F(SwipeTest, TheClassFollowsFromTheBandsAndTheSpeed) {
  using enum SHOT_TYPES;
  // The bands of start, end and top decide first. From 0.2 to 0.5, a top of 0.5 is in the end's
  // own band and gives NON_RAYCAST, while a top of 0.6 is one band higher and gives DIP_SHOT.
  // Speed splits the high shots, with 1.5 still a LOFT.
  const struct {
    float start, end, top, speed;
    SHOT_TYPES expected;
  } cases[] = {
      {0.3f, 0.8f, 0.8f, 1.5f, LOFT},       {0.3f, 0.8f, 0.8f, 1.51f, MID_AIR},
      {0.2f, 0.5f, 0.5f, 1, NON_RAYCAST},   {0.2f, 0.5f, 0.6f, 1, DIP_SHOT},
      {0.05f, 0.2f, 0.2f, 1, GROUNDED_OUT}, {0.45f, 0.55f, 0.55f, 1, GROUNDED_IN},
      {0.5f, 0.5f, 0.5f, 1, GROUNDED_OUT},  {0.55f, 0.45f, 0.5f, 1, GROUNDED_OUT},
      {0.42f, 0.3f, 0.4f, 1, GROUNDED_OUT}, {0.2f, 0.35f, 0.35f, 3, GROUNDED_IN},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GetShot(c.start, c.end, c.top, c.speed), c.expected) << c.start << " to " << c.end;
  }
}

TEST_F(SwipeTest, TheBendIsSignedClampedAndHasADeadZone) {
  tuning.striker.deltaXMin = 0.0625f;
  tuning.striker.deltaXMax = 0.3f;
  // The bend is the distance from the straight line x = 0.5, and the curve point is its share of
  // the rise. Via (0.3, 0.3) that is -0.2 and (0.3 - 0.2) / 0.4 = 0.25. Via (0.95, 0.58) the raw
  // values 0.45 and 0.95 are cut to 0.3 and 0.7. A bend of exactly 0.0625 counts, and one of
  // 0.0624 becomes 0.
  const struct {
    Vec2 via;
    float deltaX, curvePoint;
  } cases[] = {
      {{0.7f, 0.4f}, 0.2f, 0.5f}, {{0.3f, 0.3f}, -0.2f, 0.25f},     {{0.95f, 0.58f}, 0.3f, 0.7f},
      {{0.44f, 0.21f}, 0, 0.1f},  {{0.5625f, 0.4f}, 0.0625f, 0.5f}, {{0.4376f, 0.4f}, 0, 0.5f},
  };
  for (const auto& c : cases) {
    const auto swipe = MeasureSwipe(Draw({{0.5f, 0.2f}, c.via, {0.5f, 0.6f}}), 0.3f, tuning.striker);
    EXPECT_NEAR(swipe.deltaX, c.deltaX, 1e-5) << c.via.x;
    EXPECT_NEAR(swipe.ballCurvePoint, c.curvePoint, 1e-5) << c.via.x;
  }
}

TEST_F(SwipeTest, ASwipeThatFallsAcrossABandDips) {
  // What counts is a band between top and end, not the fall itself: 0.45 to 0.3 goes from C to B
  // and dips, while 0.38 to 0.3 stays within B.
  const struct {
    std::vector<Vec2> points;
    float topY;
    SHOT_TYPES expected;
  } cases[] = {
      // Its top is the first point after the start, which already lies lower.
      {{{0.5f, 0.5f}, {0.5f, 0.45f}, {0.5f, 0.35f}, {0.5f, 0.3f}}, 0.45f, SHOT_TYPES::DIP_SHOT},
      {{{0.5f, 0.5f}, {0.5f, 0.38f}, {0.5f, 0.3f}}, 0.38f, SHOT_TYPES::GROUNDED_OUT},
      {{{0.5f, 0.1f}, {0.52f, 0.4f}, {0.55f, 0.62f}, {0.56f, 0.5f}}, 0.62f, SHOT_TYPES::DIP_SHOT},
  };
  for (const auto& c : cases) {
    const SwipePath path = Draw(c.points);
    EXPECT_EQ(path.GetTopYPosition().y, c.topY);
    EXPECT_EQ(MeasureSwipe(path, 0.3f, tuning.striker).shotType, c.expected) << c.topY;
  }
}

TEST_F(SwipeTest, LevelAndVeryShortSwipesGoWideAlongTheGround) {
  // Over no rise, a bend above the start lies at the top of the range. A very short swipe keeps its points
  // at the screen's corner, below the whole trail.
  const struct {
    SwipePath path;
    float deltaX, curvePoint;
  } cases[] = {
      {Draw({{0.2f, 0.3f}, {0.8f, 0.3f}}), 0, tuning.striker.minCurvePoint},
      {Draw({{0.2f, 0.3f}, {0.85f, 0.35f}, {0.8f, 0.3f}}), 0.05f, tuning.striker.maxCurvePoint},
      {Draw({{0.5f, 0.3f}, {0.5f, 0.32f}}), 0, tuning.striker.maxCurvePoint},
  };
  for (const auto& c : cases) {
    // The drawing time is 0 here, so a plain division by it would not give a finite speed.
    const auto swipe = MeasureSwipe(c.path, 0, tuning.striker);
    EXPECT_EQ(swipe.shotType, SHOT_TYPES::GROUNDED_OUT);
    EXPECT_NEAR(swipe.deltaX, c.deltaX, 1e-5) << c.path.GetLineLength();
    EXPECT_EQ(swipe.ballCurvePoint, c.curvePoint) << c.path.GetLineLength();
    EXPECT_TRUE(std::isfinite(swipe.drawSpeed));
  }
}

// Shows the goal line at 0.4 of the screen's height and a metre as 0.08 of it, and the ball at 0.2.
class FlatView : public AimView {
 public:
  Vec2 WorldToViewport(Vec3 point) const override {
    return point.z < Constants::GoalZPlane ? Vec2{0.5f, 0.2f} : kGoalLine + XY(point) * kMetre;
  }
  // The inverse of the view at the goal: (0.66, 0.48) gives (0.16 / 0.08, 0.08 / 0.08) = (2, 1).
  std::optional<Vec3> CastOntoPlane(Vec2 point, float z) const override {
    return Vec3{(point - kGoalLine) / kMetre, z};
  }

 private:
  static constexpr Vec2 kGoalLine{0.5f, 0.4f};
  static constexpr float kMetre = 0.08f;
};

TEST_F(SwipeTest, TheAimIsTheLineFromTheBallThroughTheEndOfTheSwipe) {
  // The end (0.42, 0.3) is 0.1 above the ball and 0.08 to its left. Carried on to 0.4 it is 0.16
  // to the left, which is x = -2. The two limits act differently: at the side the height of 1 is
  // kept, while at the top the aim slides back along the line, so x is 0.9375 and not 1.25.
  const std::pair<Vec2, Vec2> cases[] = {
      {{0.66f, 0.48f}, {2, 1}},     // On the goal: the very point.
      {{0.42f, 0.3f}, {-2, 0}},     // Short of it: carried on to the goal line.
      {{0.52f, 0.1f}, {1, 0}},      // Behind the ball: still forwards.
      {{0.99f, 0.48f}, {5, 1}},     // Beyond the boundary: held at its side,
      {{0.6f, 1.0f}, {0.9375f, 5}}  // or at its top.
  };
  for (const auto& [end, aim] : cases) {
    EXPECT_THAT(CalculateBallFinalPosition(FlatView(), goal, Constants::BALL_POSITION, end),
                IsNear(Vec3(aim, Constants::GoalZPlane), 1e-3f));
  }
}

}  // namespace
