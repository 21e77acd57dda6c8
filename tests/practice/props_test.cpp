/*
 * Checks the things that stand or blow between the ball and the goal in practice mode: stoppers,
 * wind, targets and the scoring board. Most tests open a level through PropsTest, play shots at
 * chosen points and compare hits, banner text or the positions of the objects found in the scene.
 * Positions are read anew for each check, since a hit or a new turn can replace the objects.
 */
#include <gmock/gmock.h>

#include <set>

#include "core/session/data_manager.h"
#include "practice/debug/debug_logs.h"
#include "practice/goal_board/target_goal_post.h"
#include "support/game/practice_flows.h"

namespace {

using testing::ElementsAre;
using testing::FloatNear;

// The practice scene, with a striker whose shots hardly scatter.
class PropsTest : public testing::Test {
 protected:
  void Open(int level) {
    StartAtLevel(level);
    WaitForLevel(game);
    DataManager::UIData::playerDetails.userPlayingAttributes.accuracy.playerLevel = 11;
  }

  // Positions come in the order FindAll returns the objects, and the tests index into it.
  template <class Kind>
  static std::vector<Vec3> PositionsOf() {
    std::vector<Vec3> positions;
    for (const auto& it : engine::FindAll<Kind>()) {
      positions.push_back(it->GetObject().template As<engine::Node>().Position());
    }
    return positions;
  }

  // Each call replaces the stoppers of the one before. The routine needs time to place them, so
  // the positions are read only after half a second.
  std::vector<float> PlaceStoppers(StarStopperManager::Entries entries) {
    Practice().StartRoutine(Practice().levelManager->stopperManager->SpawnAndManageStoppers(entries));
    game.Wait(0.5f);
    std::vector<float> xs;
    for (const Vec3 position : PositionsOf<StopperMovementBase>()) xs.push_back(position.x);
    return xs;
  }

  // An earlier banner has to go first, or its text could be taken for this shot's.
  std::string ResultOf(const Shot& shot) {
    game.WaitUntilGone("bannerText");
    PlayShot(game, shot);
    return game.TextOf("bannerText");
  }

  static int Hits() { return PracticeMode::Hud().playerTargetCounter->GetCurrentHits(); }

  GameDriver game{{.scene = "practice_mode"}};
};

TEST_F(PropsTest, StoppersMakeRoomForEachOtherAndAStillGroupStaysPut) {
  Open(2);
  // At 0.3 apart the two are too close: the first keeps its place at 0 and the second is moved to
  // -1.375.
  EXPECT_THAT(PlaceStoppers({{.xPosition = 0}, {.xPosition = 0.3f}}), ElementsAre(0, -1.375f));
  // Three entries give two stoppers. The grouped pair stands exactly where asked, though only 0.5
  // apart, and the single one at -1 is left out.
  EXPECT_THAT(
      PlaceStoppers(
          {{.xPosition = 1, .isGrouped = true}, {.xPosition = -1}, {.xPosition = 1.5f, .isGrouped = true}}),
      ElementsAre(1, 1.5f));

  PlaceStoppers({{.xPosition = -0.5f, .speed = StopperMoveSpeed::Fast, .isGrouped = true},
                 {.xPosition = 0.5f, .isGrouped = true}});
  // The farthest each has been so far. Only the first entry has a speed, yet both move: from 0.5
  // either side of the middle they spread to 2.
  float left = 0, right = 0;
  for (int frame = 0; frame < 200; ++frame) {
    game.Frames(1);
    left = std::min(left, PositionsOf<StopperMovementBase>()[0].x);
    right = std::max(right, PositionsOf<StopperMovementBase>()[1].x);
  }
  EXPECT_THAT((std::array{left, right}), ElementsAre(FloatNear(-2, 0.01f), FloatNear(2, 0.01f)));
}

TEST_F(PropsTest, AStopperTurnsBackTheShotThatTouchesHimAndNoOther) {
  Open(2);
  PlaceStoppers({{.plane = StopperPlane::Third}});
  Shoot(game, {.aim = {0, 0.6f}});
  game.WaitFor("bannerText");
  EXPECT_LT(BallPosition().z, 50);
  EXPECT_EQ(Hits(), 0);

  game.WaitUntil(CanShoot);
  // The second of these follows a ball that was put back through him.
  PlayShot(game, {.aim = {0.75f, 1}});
  PlayShot(game, {.aim = {-2, 1}});
  EXPECT_EQ(Hits(), 2);
}

TEST_F(PropsTest, TheWindCarriesTheShot) {
  Open(24);
  EXPECT_THAT(game.TextOf("windPanel"), testing::HasSubstr("50"));
  Shoot(game, {.aim = {1, 1}});
  WaitForKick(game);
  // The wind shifts the shot by about 3, from the aim at x 1 to -2. The end point is read from the
  // turn's values, which are there once the ball is kicked.
  EXPECT_NEAR(CurrentTurn().strikerOutputValues.ballFinalPosition.x, -2, 0.2f);
}

TEST_F(PropsTest, OnlyAHitDealsNewTargetsAndTheWinningOneDoesNot) {
  Open(4);
  const std::vector<Vec3> dealt = PositionsOf<BullsEyeBase>();
  ASSERT_EQ(dealt.size(), 4);
  PlayShot(game, kWideShot);
  EXPECT_EQ(PositionsOf<BullsEyeBase>(), dealt);

  EXPECT_THAT(ResultOf({.aim = XY(dealt[0])}), testing::HasSubstr("HIT"));
  ASSERT_EQ(PositionsOf<BullsEyeBase>().size(), 4);
  EXPECT_NE(PositionsOf<BullsEyeBase>(), dealt);

  // The first hit dealt new targets, so the aim is taken from a fresh look and not from dealt.
  // This second hit wins the level, after which no targets remain.
  PlayShot(game, {.aim = XY(PositionsOf<BullsEyeBase>()[2])});
  EXPECT_EQ(Hits(), 2);
  game.Wait(1);
  EXPECT_THAT(PositionsOf<BullsEyeBase>(), testing::IsEmpty());
}

TEST_F(PropsTest, AComplexTargetKeepsTouringTheGoal) {
  Open(41);
  engine::SetTimeScale(5);
  for (int second = 0; second < 40; ++second) {
    const Vec3 before = PositionsOf<BullsEyeBase>().at(0);
    game.Wait(1);
    const Vec3 after = PositionsOf<BullsEyeBase>().at(0);
    ASSERT_NE(before, after);
    // The bound holds on both sides of the middle, so x may run from -width to width.
    ASSERT_LE(std::abs(after.x), TargetArea::width);
  }
}

TEST_F(PropsTest, OnlyALongShotIsPointedOut) {
  Open(6);
  std::set<bool> seen;
  // Goes on until both a long and a shorter spot have come up, so the label is tested for showing
  // and for staying away. A level with only one kind would never end the loop.
  while (seen.size() < 2) {
    game.Wait(2);
    EXPECT_FALSE(game.Shows("Long shot"));
    Practice().SetInputState();
    game.Wait(1.6f);
    const bool isLong = Practice().BallSpot().z < 30;
    EXPECT_EQ(game.Shows("Long shot"), isLong);
    seen.insert(isLong);
  }
}

TEST_F(PropsTest, TheGoalBoardScoresByRegionOrByTarget) {
  Open(2);
  const auto board = engine::Find<PracticeMode::PracticeModeGoalPost>();
  // Height alone can decide: 2.2 still scores 600 at x 1, while 2.4 scores nothing at x 0.5.
  for (const auto& [point, score] : {std::pair{Vec2{2.9f, 2}, 1000},
                                     {{-2, 1}, 250},
                                     {{0, 0.1f}, 150},
                                     {{1, 2.2f}, 600},
                                     {{-2.9f, 0.5f}, 400},
                                     {{0.5f, 2.4f}, 0}}) {
    EXPECT_EQ(board->GoalPostType()->CalculateShotScore({point, 0}), score);
  }
  board->GoalPostType()->ShowMultiplierText(3);
  EXPECT_EQ(game.TextOf("multiplier"), "3X");

  board->SetGoalPostType(PracticeMode::PracticeModeState::Round3);
  game.Wait(1);
  // The first round downs one target of the pair and leaves 1. The second downs the last, and the
  // new turn brings 2.
  for (const int left : {1, 2}) {
    const Vec3 target = PositionsOf<Target>().at(0);
    // The edge of a target lies between 0.48 and 0.49 from its centre. The miss is tried first,
    // while the target is still up.
    EXPECT_EQ(board->GoalPostType()->CalculateShotScore(target + kRight * 0.49f), 0);
    EXPECT_EQ(board->GoalPostType()->CalculateShotScore(target + kRight * 0.48f), 3000);
    board->NewTurn(1);
    game.Wait(1.5f);
    EXPECT_EQ(PositionsOf<Target>().size(), left) << "A new pair waits until both are down";
  }
}

TEST(ScoreDumpTest, ListsTheHighestFirstAndRefusesOtherShapes) {
  EXPECT_THAT(
      Temp::Report(R"({"g": {"1": {"username": "a", "score": 1}, "2": {"username": "b", "score": 5}}})"),
      ElementsAre(testing::ContainsRegex("username: b.*username: a"), "Key: g, Number of child elements: 2"));
  // The value under a key must be an object of entries; a list is refused with an exception.
  EXPECT_THROW(Temp::Report(R"({"g": [1]})"), base::JsonError);
}

}  // namespace
