/*
 * Pins down the edges of the match rules' data: attribute tables, the tuning file, the goal's
 * regions, a shot's form on the wire and the equation solver. Most cases sit exactly on a bound or
 * just past it, because that is where a changed comparison shows.
 */
#include <limits>

#include "match/rules/equation_solver.h"
#include "match/rules/shot_keys.h"
#include "rules_fixture.h"
#include "support/temporary_folder.h"
#include "wire/value.h"

namespace {

using TuningTest = RulesTest;

TEST_F(TuningTest, LevelsBeyondATableCountAsItsEnds) {
  // Power runs from level 2 to 11 and a level outside takes the nearest end, so -5 plays like 2
  // and 50 like 11.
  const std::pair<int, float> power[] = {{-5, 21}, {1, 21}, {2, 21}, {3, 22.5f}, {11, 25.25f}, {50, 25.25f}};
  for (const auto& [level, speed] : power) EXPECT_EQ(PlayerAttribute::Power(level).GetMaxBallSpeed(), speed);
  const std::pair<int, float> keeping[] = {{0, 0.1f}, {1, 0.1f}, {2, 0.18f}, {10, 0.48f}, {11, 0.48f}};
  for (const auto& [level, share] : keeping) {
    EXPECT_EQ(PlayerAttribute::GoalKeeping(level).GetT1Percentage(), share);
  }
}

TEST_F(TuningTest, TheCurveTableGivesTheRowsAroundAPoint) {
  tuning.striker.curvePointValueTuple = {{0, 1}, {0.5f, 2}, {1, 3}};
  // A point that lies on a row gets that row as the upper one. Past the last row the last two are
  // returned, so the caller still has a pair.
  EXPECT_EQ(tuning.striker.GetCurveValueRange(0.5f), std::pair(Vec2(0, 1), Vec2(0.5f, 2)));
  EXPECT_EQ(tuning.striker.GetCurveValueRange(1.7f), std::pair(Vec2(0.5f, 2), Vec2(1, 3)));
}

TEST_F(TuningTest, AFileThatNoMatchCanBePlayedWithIsRefused) {
  const TemporaryFolder folder;
  // The file is well-formed JSON, and only its values contradict each other, so loading has to
  // check the ranges too.
  tuning.striker.minGravity = tuning.striker.maxGravity + 1;
  base::WriteFile(folder.Path() / "match.json", base::Encode(tuning));
  EXPECT_THROW(MatchTuning::Load(folder.Path() / "match.json"), base::JsonError);
}

TEST_F(TuningTest, TheGoalHasFourRegionsWithInclusiveBounds) {
  using enum BallRegion;
  const std::pair<Vec2, BallRegion> cases[] = {{{goal.inner.right, goal.inner.top}, INSIDE},
                                               {{0, -0.01f}, OUT},
                                               {{3, 1}, COLLIDE_IN},
                                               {{0, 2.2f}, COLLIDE_IN},
                                               {{-3.2f, 1}, COLLIDE_OUT},
                                               {{0, 2.4f}, COLLIDE_OUT},
                                               {{3.3f, 1}, OUT}};
  for (const auto& [point, region] : cases) EXPECT_EQ(goal.GetRegionInGoal(point.x, point.y), region);

  const std::vector<Vec2> targets{{-2, 1}, {0, 1}};
  EXPECT_EQ(goal.FindTarget(targets, {0.1f, 1}), 1);
  // Unlike the goal's bounds, a target's edge is exclusive: a point exactly one radius from the
  // centre is OUT.
  EXPECT_EQ(goal.GetRegionOnTarget(targets, {tuning.goal.bullsEyeRadius, 1}), OUT);

  const StopperBody stopper{.x = 1};
  EXPECT_FALSE(stopper.CheckCollision(1.25f, 1));
  EXPECT_TRUE(stopper.CheckCollision(1.2f, 0) && stopper.CheckCollision(1.2f, 1.75f));
}

TEST_F(TuningTest, AShotSurvivesTheWireAndABrokenOneIsNotPlayable) {
  StrikerOutputValues shot = Calculate(SwipeAt(2, 1), {CALCULATION_FLAGS::KEEPER});
  shot.move = {static_cast<int>(ShotType::Smoke)};
  wire::Object message;
  WriteKeys(message, shot);
  EXPECT_EQ(message.Get<float>("bKPX"), shot.ballKeeperPlanePosition.x);

  StrikerOutputValues received = ReadKeys<StrikerOutputValues>(message);
  EXPECT_EQ(received.velocity, shot.velocity);
  EXPECT_EQ(received.move, shot.move);
  EXPECT_TRUE(received.IsPlayable());
  // The gauge counts up to its speed: one past any count cannot be shown.
  for (const int gaugeSpeed : {std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
    StrikerOutputValues absurd = received;
    absurd.ballMockSpeed = gaugeSpeed;
    EXPECT_FALSE(absurd.IsPlayable()) << gaugeSpeed;
  }
  received.velocity.x = NAN;
  EXPECT_FALSE(received.IsPlayable());
  // Reading an empty message does not throw, so IsPlayable is the check that stops a shot with
  // missing keys.
  EXPECT_FALSE(ReadKeys<StrikerOutputValues>(wire::Object()).IsPlayable());
  EXPECT_EQ(StrikerAnimDuration(99), StrikerAnimDuration(0));
}

TEST(EquationSolverTest, FindsTheFirstRootWithinTheDuration) {
  // The cubic is (x - 1)(x - 2)(x - 3), and the smallest root is wanted.
  EXPECT_NEAR(*EquationSolver::FirstRoot(1, -6, 11, -6, 5), 1, 1e-5);
  // The roots are 3 and -2; a time before the start does not count.
  EXPECT_EQ(EquationSolver::FirstRoot(0, 1, -1, -6, 5), 3);
  EXPECT_EQ(EquationSolver::FirstRoot(0, 0, 2, -1, 5), 0.5);
  // The root is 5, exactly the duration, which is already too late.
  EXPECT_EQ(EquationSolver::FirstRoot(0, 0, 2, -10, 5), std::nullopt);
  EXPECT_EQ(EquationSolver::FirstRoot(1, 0, 0, 1, 5), std::nullopt);
}

}  // namespace
