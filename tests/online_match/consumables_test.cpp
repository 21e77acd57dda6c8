/*
 * Plays online matches against a driven server to check how consumables are put on, bought,
 * refused and spent, and what the hologram and the walls do to a ball in flight. Each test comes
 * in through EnterWith, which sets the player's stock and gems and has ReadOffer copy the turn's
 * three moves. Taps and state checks find a move's button by its id, and ShootAndSeeMovesUsed
 * reads from the server's requests what the shot carried.
 */
#include <gmock/gmock.h>

#include "engine/world/triggers.h"
#include "match/ball/ball.h"
#include "match/ball/ball_physics.h"
#include "match_fixture.h"
#include "online_match/client/football_game.h"
#include "online_match/consumables/consumable.h"
#include "support/game/match_scene.h"

namespace {

using enum ConsumableStatus;
using testing::ElementsAre;

class Consumables : public MatchFixture {
 protected:
  void EnterWith(int ofEach, int gems) {
    Enter(GameModes::CLASSIC, [=](server::Player& player) {
      player.profile.cash = gems;
      player.consumables.fill(ofEach);
    });
    ReadOffer();
  }

  // Waits for the player's own shot before it reads. The moves are copies, so they go stale once a
  // later turn brings another offer.
  void ReadOffer() {
    WaitForOwnShot(game);
    const auto& offer = GamePlay::FootballGame::Current()->switchTurnData->availableMoves;
    shot = offer.at(0), booster = offer.at(1), effect = offer.at(2);
  }

  static std::string ButtonOf(const GameplayConsumableObject& offer) {
    return fmt::format("consumable{}", offer.consumableId);
  }
  void Tap(const GameplayConsumableObject& offer) { game.Tap(ButtonOf(offer)); }
  ConsumableStatus StateOf(const GameplayConsumableObject& offer) {
    return game.Find(ButtonOf(offer)).Get<Consumable>()->GetState();
  }

  // Turns go by until the walls are offered, and then a shot wide of the right post is taken with them.
  void ShootWideWithTheWalls() {
    game.Server()->Settings().botSkill = 0;
    EnterWith(1, 0);
    // Playing to lose against a bot of skill 0, which does not score either, keeps the match
    // level, so it goes on until the walls turn up.
    while (effect.consumableId != static_cast<int>(ShotType::Wall)) {
      PlayTurn(game, Outcome::Lose);
      WaitForNextTurn(game);
      ReadOffer();
    }
    Tap(effect);
    Shoot(game, {.aim = {4.6f, 1.2f}});
    WaitForKick(game);
  }

  std::vector<int> ShootAndSeeMovesUsed() {
    Shoot(game, {.aim = {2, 1}});
    // The kick has to be waited for first, since back() needs at least one striker_response and
    // the last one must be this turn's.
    WaitForKick(game);
    return game.Server().Requests("striker_response").back().GetInts("move_used");
  }

  GameplayConsumableObject shot, booster, effect;
};

TEST_F(Consumables, OwnedOnesArePutOnAndSpentWithTheShot) {
  EnterWith(1, 0);
  Tap(shot);
  Tap(booster);
  // The second tap takes the booster off again, which is why it is missing from the moves used and
  // still in stock at the end.
  Tap(booster);
  EXPECT_EQ(StateOf(booster), ACTIVATED);

  // Slow replies leave the effect in PROCESSING long enough to be tapped again. Neither that tap
  // nor the one after EQUIPPED may send a second request.
  game.Server().DelayReplies(0.3);
  Tap(effect);
  EXPECT_EQ(StateOf(effect), PROCESSING);
  Tap(effect);
  game.WaitUntil([&] { return StateOf(effect) == EQUIPPED; });
  Tap(effect);
  EXPECT_EQ(game.Server().CountRequests("ess"), 1);

  EXPECT_THAT(ShootAndSeeMovesUsed(), ElementsAre(shot.consumableId, effect.consumableId));
  EXPECT_EQ(CurrentTurn().strikerOutputValues.strikerAnim, shot.consumableId);
  EXPECT_FALSE(game.IsShown(ButtonOf(booster)));
  auto left = game.Server()->FindPlayer(kKnownUserId)->consumables;
  EXPECT_THAT((std::array{left[shot.consumableId], left[booster.consumableId], left[effect.consumableId]}),
              ElementsAre(0, 1, 0));

  WaitForNextTurn(game);
  EXPECT_TRUE(game.Find("consumables").Children().empty());
  EXPECT_THAT(ShootAndSeeMovesUsed(), ElementsAre());
}

TEST_F(Consumables, OthersAreBoughtForGemsWhileThoseLast) {
  EnterWith(0, 5);
  EXPECT_THAT(game.TextOf(ButtonOf(effect)), testing::StartsWith(std::to_string(effect.price)));
  Tap(effect);
  game.Wait(0.5f);
  EXPECT_EQ(StateOf(effect), EQUIPPED);
  // Buying the effect leaves too few of the 5 gems for the shot, so the tap on it must not send a
  // second igcp.
  EXPECT_EQ(StateOf(shot), DISABLED);
  Tap(shot);
  EXPECT_EQ(game.Server().CountRequests("igcp"), 1);

  const int price = effect.price;
  EXPECT_THAT(ShootAndSeeMovesUsed(), ElementsAre(effect.consumableId));
  EXPECT_THAT(CurrentTurn().strikerOutputValues.move, ElementsAre(effect.consumableId));
  PlayMatch(game, Outcome::Win);
  EXPECT_EQ(DataManager::UIData::playerDetails.cash, 5 - price + DataManager::UIData::levelUpReward);
}

TEST_F(Consumables, ARefusedEffectIsNotSentWithTheShot) {
  EnterWith(1, 0);
  // The stock is emptied on the server alone, after the offer was read, so the client still asks
  // and the server has to refuse.
  game.Server()->EditPlayer(kKnownUserId, [](server::Player& player) { player.consumables = {}; });
  Tap(effect);
  game.WaitUntil([&] { return StateOf(effect) == DISABLED; });
  EXPECT_THAT(ShootAndSeeMovesUsed(), ElementsAre());
}

TEST_F(Consumables, TheHologramFliesTheMirrorImageUntilTheNextTurn) {
  EnterWith(1, 0);
  game.Server().Push("ess", {{"seu", static_cast<int>(ShotType::Hologram)}});
  ShootAndSeeMovesUsed();
  WaitForFlightTime(game, 0.5f);
  const auto balls = engine::FindAll<BallPhysics>();
  const auto decoy =
      std::ranges::find(balls, "HologramBall", [](const auto& ball) { return ball->GetObject().Name(); });
  ASSERT_NE(decoy, balls.end());
  // A ball near the middle would lie close to its own mirror image and prove little. At x = 1.2
  // the decoy has to be near -1.2.
  EXPECT_GT(BallPosition().x, 0.5f);
  EXPECT_NEAR((*decoy)->Flight()->Position().x, -BallPosition().x, 0.1f);
  WaitForNextTurn(game);
  EXPECT_FALSE((*decoy)->IsActiveAndEnabled());
}

TEST_F(Consumables, TheWallsBringAWideShotBackWhereTheServerSaid) {
  ShootWideWithTheWalls();
  // It turns as it touches the pane that the player sees.
  game.WaitUntil([] { return Scene().ball->GetPhysics()->Flight()->Velocity().x < 0; });
  const float turnedAt = Scene().ball->GetPhysics()->Flight()->Position().x;
  const auto boxes = engine::FindAll<engine::TriggerBox>();
  const auto right = std::ranges::find_if(boxes, [](const auto& box) {
    return box->GetObject().HasProperty("side") && box->GetObject().Property("side").template As<int>() == 1;
  });
  ASSERT_NE(right, boxes.end());
  const float pane = (*right)->GetObject().Children().at(0).template As<engine::Node>().Position().x;
  // Positions are those of the ball's centre, so it turns one radius short of the pane.
  EXPECT_NEAR(turnedAt + Constants::BALL_RADIUS, pane, 0.01f);
  game.WaitUntil([] { return BallPosition().z > Constants::GoalZPlane - 0.2f; });
  EXPECT_LT(BallPosition().x, 2.5f);
  EXPECT_NEAR(BallPosition().x, CurrentTurn().strikerOutputValues.ballFinalPosition.x, 0.4f);
}

using ConsumablesTour = Consumables;

// A wide ball that the walls bring back, seen from above the right wall as it turns.
TEST_F(ConsumablesTour, AWideBallTurnsOffTheWall) {
  ShootWideWithTheWalls();
  game.WaitUntil([] { return BallPosition().x > 2.6f; });
  const auto camera = engine::Instantiate("Test/CloseUp").As<engine::Node>();
  const Vec3 ball = BallPosition(), v = Scene().ball->GetPhysics()->Flight()->Velocity();
  // Carries the ball on in a straight line to the wall: the distance left in x over the speed in x
  // is the time to go. From 2.6 at 4 units a second, a wall at 3 would be 0.1 seconds away.
  const Vec3 turn = ball + v * ((Constants::STRIKER_WALL_DATA.collisionDistance - ball.x) / v.x);
  camera.SetPosition({turn.x - 0.1f, turn.y + 2.4f, turn.z - 0.3f});
  camera.LookAt({turn.x + 0.1f, turn.y, turn.z});
  for (int frame = 0; frame < 10; ++frame) {
    game.Screenshot(fmt::format("side_wall_{}", frame));
    game.Frames(1);
  }
}

}  // namespace
