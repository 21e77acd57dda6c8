/*
 * Checks the two steps behind a keeper's dive without running the game: PlanDive picks the clip,
 * the side and the point of contact from the shot and the verdict, and TimeDive fits that plan to
 * the time left until the ball arrives. The helper Plan fills in a shot, so that a test names just
 * the values it is about.
 */
#include "match/keeper/dive_plan.h"

#include <gtest/gtest.h>

namespace {

using enum SaveType;
using enum Directions;

constexpr Vec3 kKeeper{0, 0, 52.07f};

// The ball's plane lies at z 51.45, which is 0.62 in front of the keeper's place at 52.07.
DivePlan Plan(Vec2 ball, SaveType save, float swipeAngle, float speed = 20, Vec3 keeper = kKeeper,
              bool blocked = false) {
  const StrikerOutputValues shot{
      .velocity = {0, 5, speed}, .ballKeeperPlanePosition = {ball, 51.45f}, .stopperCollision = blocked};
  return PlanDive(KeeperAnimations::Get(), shot, {.save = save, .swipeAngle = swipeAngle}, keeper,
                  MatchTuning::Load().goal);
}

TEST(DivePlan, ChoosesTheDiveAndItsSideFromTheVerdict) {
  struct Case {
    Vec2 ball;
    SaveType save;
    float angle;
    const char* dive;
    Directions side;
    bool handsOnBall;
  };
  const Vec2 topRight{2.8f, 2.1f}, lowLeft{-2.8f, 0.2f}, chest{-0.2f, 1.1f};
  const Case cases[] = {
      {topRight, SAVE, 135, "A", RIGHT, true},
      {lowLeft, SAVE, 0, "M", LEFT, true},
      {chest, SAVE, 0, "HDeflect", LEFT, true},
      // The swipe decides the side, in whichever range its angle comes.
      {topRight, OUT, 315, "M", LEFT, false},
      {topRight, OUT, -45, "M", LEFT, false},
      {lowLeft, OUT, 225, "M", RIGHT, false},
      {lowLeft, OUT, 90, "DDeflect", LEFT, false},
      {lowLeft, NOT_SAVE, 150, "A", RIGHT, false},
      {lowLeft, NOT_SAVE, 300, "N", LEFT, false},
      {topRight, NOT_SAVE, 30, "A", LEFT, false},
      {chest, NOT_SAVE, 200, "HDeflect", RIGHT, false},
      {topRight, TOO_EARLY, 135, "A", RIGHT, true},
      {chest, TOO_EARLY, 290, "N", LEFT, false},
      {chest, TOO_EARLY, 90, "B", LEFT, false},
      {chest, TOO_EARLY, 10, "F", LEFT, false},
      {topRight, TOO_LATE, 135, "A", RIGHT, true},
      {chest, TOO_LATE, 0, "Late", LEFT, false},
      {lowLeft, STOPPER, 0, "M", LEFT, false},
      {{NAN, 0}, SAVE, NAN, "E", LEFT, false},
  };
  for (const Case& c : cases) {
    // The rows share their checks, so the trace gives the index of the one that failed.
    SCOPED_TRACE(&c - cases);
    const DivePlan plan = Plan(c.ball, c.save, c.angle);
    EXPECT_EQ(plan.dive->name, c.dive);
    EXPECT_EQ(plan.direction, c.side);
    // Compared exactly, since a saving hand is put on the ball itself. NaN equals nothing, not
    // even itself, so the last row expects false although its verdict is SAVE.
    EXPECT_EQ(XY(plan.contact) == c.ball, c.handsOnBall);
  }
}

TEST(DivePlan, CatchesOnlyASlowBallThatNoStopperHasBlocked) {
  // The limit of 14 still counts as slow and 14.1 does not. The next two shots have only 12, yet
  // one is too far out at 2.8 and the other was blocked.
  EXPECT_TRUE(Plan({0.2f, 1.1f}, SAVE, 0, 14).catches);
  EXPECT_FALSE(Plan({0.2f, 1.1f}, SAVE, 0, 14.1f).catches);
  EXPECT_FALSE(Plan({2.8f, 1.1f}, SAVE, 180, 12).catches);
  EXPECT_FALSE(Plan({0.2f, 1.1f}, SAVE, 0, 12, kKeeper, true).catches);
}

TEST(DivePlan, AKeeperWhoHasSteppedAsideDivesFromWhereHeStands) {
  for (const SaveType save : {SAVE, OUT}) {
    const DivePlan moved = Plan({2.4f, 1}, save, 180, 20, kKeeper + kRight);
    // The ball stays at 2.4 while the keeper starts one to the right, and the end of the slide
    // moves by that whole step.
    EXPECT_NEAR(moved.SlideTargetX(), Plan({2.4f, 1}, save, 180).SlideTargetX() + 1, 1e-4f);
  }
}

TEST(DivePlan, ASaveArrivesWithTheBallAndAMistimedDiveShowsIt) {
  const DivePlan plan = Plan({2.8f, 2.1f}, SAVE, 135);
  const auto time = [&](SaveType save, float reach) { return TimeDive(plan, save, 1.4f, reach); };
  // Slide and jump together fill the time that is left, whether short or long.
  for (const float reach : {0.3f, 0.75f})
    EXPECT_NEAR(time(SAVE, reach).slide + time(SAVE, reach).jump, reach, 1e-4f);
  EXPECT_EQ(time(TOO_EARLY, 5).speed, 1);
  // With 5 left the early dive plays at its normal pace; with 0.8 it is hurried, so that it comes
  // visibly before the ball. The late dive is the mirror of this: normal with 0.1 left, slowed
  // with 0.9.
  EXPECT_GT(time(TOO_EARLY, 0.8f).speed, 1);
  EXPECT_EQ(time(TOO_LATE, 0.1f).speed, 1);
  EXPECT_LT(time(TOO_LATE, 0.9f).speed, 1);
  EXPECT_EQ(time(NOT_SAVE, 0.1f).speed, 1);
  // A ball already there, or a time that is no number, must still give a jump of some length; a
  // NaN result would fail here too, as no comparison with it holds.
  for (const float reach : {0.0f, -1.0f, NAN}) EXPECT_GT(time(SAVE, reach).jump, 0);
}

}  // namespace
