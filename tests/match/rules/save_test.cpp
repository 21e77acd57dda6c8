/*
 * Checks how a keeper's swipe is judged against a shot: by the region the ball falls in, the
 * direction of the swipe, the time left and the place where the keeper stands. Most verdicts come
 * from a shot and a swipe built by hand, while the last test uses calculated shots and the
 * keeper's own best swipe. Judge builds new KeeperCalculations from the tuning at each call, so a
 * changed tuning counts from the next call on.
 */
#include <set>

#include "match/rules/keeper_calculations.h"
#include "rules_fixture.h"

namespace {

using enum Anims;

class SaveTest : public RulesTest {
 protected:
  // A slow shot that reaches the keeper after one second.
  static StrikerOutputValues ShotAt(float x, float y) {
    return {.velocity = {0, 0, 12},
            .ballFinalPosition = {x, y, Constants::GoalZPlane},
            .ballKeeperPlanePosition = {x, y, Constants::KEEPER_POSITION.z},
            .keeperShotDuration = 1};
  }

  // The shot takes one second, so 0.6 remaining means a swipe at 0.4. Angle 0 points along x and
  // 90 along y.
  static KeeperSwipe Swipe(float degrees, float remaining) {
    const Vec2 way{std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
    return {.start = {}, .end = way * 50.0f, .swipeTime = 1 - remaining};
  }

  SaveJudgement Judge(Vec2 ball, const KeeperSwipe& swipe) const {
    return KeeperCalculations(ShotAt(ball.x, ball.y), tuning, 0).Judge(swipe);
  }
};

TEST_F(SaveTest, BothHalvesOfTheGoalShareOneMapOfRegions) {
  // A point far outside, such as (9, 9), still gets a region, while NaN gives OUT.
  const std::pair<Vec2, Anims> cases[] = {
      {{0, 0}, P},       {{0.3f, 1.1f}, H}, {{0, 2.2f}, D}, {{2.8f, 2.1f}, A}, {{9, 9}, A},
      {{2.8f, 0.1f}, M}, {{1, 2.2f}, C},    {{1, 1.1f}, Q}, {{1.5f, 0.8f}, J}, {{NAN, 1}, OUT}};
  for (const auto& [point, region] : cases) {
    EXPECT_EQ(KeeperAnimConstants::GetKeeperAnim({point, 0}, tuning.goal), region) << point.x;
    EXPECT_EQ(KeeperAnimConstants::GetKeeperAnim({-point.x, point.y, 0}, tuning.goal), region) << point.x;
  }
}

TEST_F(SaveTest, TheControlValueLetsAKeeperReactLaterToAFastBall) {
  // With control 1 the least time falls from 0.53 for a slow ball to 0.3 for a fast one, and
  // 18.625 gives 0.415, exactly halfway. Control 0 keeps 0.53 even at speed 30, and control 9 goes
  // no lower than 0.3.
  const struct {
    float speed, control, least;
  } cases[] = {{5, 1, 0.53f}, {30, 0, 0.53f}, {30, 1, 0.3f}, {25.25f, 9, 0.3f}, {18.625f, 1, 0.415f}};
  for (const auto& c : cases) {
    EXPECT_THAT(AnimData::Of(A).GetTimeRange(c.speed, c.control, tuning.striker),
                IsNear(Vec2(c.least, 0.75f), 1e-5f));
  }
}

TEST_F(SaveTest, AMissedShotShowsTheDiveThatWasSwiped) {
  // The exact angle 250 belongs to neither neighbour: 249.9 gives M, 250.1 gives P, and 250 itself
  // E.
  const std::pair<float, Anims> cases[] = {{20, E},  {60, A},     {75, B},  {90, D},     {105, B}, {120, A},
                                           {160, E}, {249.9f, M}, {250, E}, {250.1f, P}, {-90, P}, {340, E}};
  for (const auto& [angle, dive] : cases) EXPECT_EQ(AnimData::GetSwipeAnimsOut(angle), dive) << angle;
}

TEST_F(SaveTest, ASwipeHasToPointAtTheBallAndBeOnTime) {
  using enum SaveType;
  const Vec2 leftC{-1, 2}, rightC{1, 2}, leftA{-2.8f, 2}, rightA{2.8f, 2}, leftE{-2.8f, 1};
  // Swipes run opposite to the ball's x: a ball on the left is saved by an angle near 0, and 130
  // saves rightC but not leftC. Direction comes before time, so with only 0.1 left the angle 0 is
  // TOO_LATE for leftA but NOT_SAVE for rightA.
  const struct {
    Vec2 ball;
    KeeperSwipe swipe;
    SaveType expected;
  } cases[] = {
      {leftC, Swipe(100, 0.5f), SAVE},
      {rightC, Swipe(100, 0.5f), SAVE},
      {leftC, Swipe(130, 0.5f), NOT_SAVE},
      {rightC, Swipe(130, 0.5f), SAVE},
      {leftC, Swipe(0, 0.5f), SAVE},  // On the border.
      {leftE, Swipe(355, 0.6f), SAVE},
      {leftE, Swipe(10, 0.6f), SAVE},
      {leftE, Swipe(200, 0.6f), NOT_SAVE},
      {leftA, Swipe(45, 0.77f), TOO_EARLY},
      {leftA, Swipe(45, 0.76f), SAVE},
      {leftA, Swipe(45, 0.51f), SAVE},
      {leftA, Swipe(45, 0.5f), TOO_LATE},
      {{-3.2f, 1}, Swipe(0, 0.6f), OUT},
      {{0, 3}, Swipe(90, 0.6f), OUT},
      // No touch saves a ball at the keeper, and otherwise counts as the angle 0.
      {{0, 0.1f}, {.swipeTime = 0.9f}, SAVE},
      {leftA, {.swipeTime = 0.9f}, TOO_LATE},
      {rightA, {.swipeTime = 0.9f}, NOT_SAVE},
  };
  for (const auto& c : cases) EXPECT_EQ(Judge(c.ball, c.swipe).output.save, c.expected) << &c - cases;
}

TEST_F(SaveTest, TheBallIsJudgedFromWhereTheKeeperStands) {
  KeeperSwipe swipe = Swipe(20, 0.6f);
  swipe.keeperX = -1;
  const SaveJudgement near = Judge({-2.5f, 0.2f}, swipe);
  // The ball at -2.5 is seen from a keeper at -1, which leaves -1.5.
  EXPECT_EQ(near.ballFromKeeper.x, -1.5f);
  EXPECT_EQ(near.output.animIndex, N);
  EXPECT_EQ(near.input.swipeDir, Directions::LEFT);
  EXPECT_EQ(near.output.timing, static_cast<int>(SaveType::SAVE));

  // From here the same ball is 3.5 away, and the swipe that saved it before no longer does.
  swipe.keeperX = 1;
  EXPECT_EQ(Judge({-2.5f, 0.2f}, swipe).output.save, SaveType::NOT_SAVE);
}

TEST_F(SaveTest, AKeeperWhoSteppedAsideIsJudgedAsIfHeStoodInTheMiddle) {
  // The ball passes between him and the middle of the goal, or farther out.
  const struct {
    float keeperX;
    Vec2 fromKeeper;
  } cases[] = {
      {1, {-0.9f, 1.1f}}, {-1, {0.9f, 1.1f}}, {0.6f, {-1.2f, 0.3f}}, {-0.4f, {2, 1.5f}}, {1, {-2.2f, 2}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    std::set<SaveType> verdicts;
    for (float angle = 0; angle < 360; angle += 15) {
      KeeperSwipe moved = Swipe(angle, 0.6f);
      moved.keeperX = c.keeperX;
      const SaveType expected = Judge(c.fromKeeper, Swipe(angle, 0.6f)).output.save;
      // Ball and keeper move by the same amount, so the verdict must not change. With the keeper
      // at 1, a ball 0.9 to his left passes at 0.1.
      EXPECT_EQ(Judge(c.fromKeeper + Vec2(c.keeperX, 0), moved).output.save, expected) << angle;
      verdicts.insert(expected);
    }
    // Both verdicts have to occur among the 24 angles, or the comparison above could pass with one
    // constant answer.
    EXPECT_EQ(verdicts, std::set({SaveType::NOT_SAVE, SaveType::SAVE}));
  }
}

TEST_F(SaveTest, ABetterKeeperHasMoreTimeAndAWiderSector) {
  // The first two swipes are too late and too early for this ball, and the other two are on time
  // but point outside the sector.
  const KeeperSwipe sloppy[] = {Swipe(45, 0.45f), Swipe(45, 0.8f), Swipe(342, 0.6f), Swipe(104, 0.6f)};
  for (const auto& swipe : sloppy) EXPECT_NE(Judge({-2.8f, 2}, swipe).output.save, SaveType::SAVE);
  tuning.keeper.SetPlayerGoalKeeping(10);
  for (const auto& swipe : sloppy) EXPECT_EQ(Judge({-2.8f, 2}, swipe).output.save, SaveType::SAVE);
}

TEST_F(SaveTest, EveryShotOnTargetCanBeSaved) {
  tuning.striker.SetStrikerAttribute(11, 2, 2);
  for (int i = 0; i < 1000; ++i) {
    const auto swipe = SwipeAt(random.Range(-3.0f, 3.0f), random.Range(0.2f, 2.3f), random.Range(0.0f, 5.0f));
    const KeeperCalculations keeper(Calculate(swipe, {CALCULATION_FLAGS::KEEPER}), tuning, 0);
    const KeeperSwipe best = keeper.BestSwipe();
    // The time counts from the kick, so a save must not need a swipe made before it.
    ASSERT_GT(best.swipeTime, 0);
    ASSERT_EQ(keeper.Judge(best).output.save, SaveType::SAVE) << i;
  }
}

}  // namespace
