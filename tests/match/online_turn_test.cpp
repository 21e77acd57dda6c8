#include <gmock/gmock.h>

#include "core/session/data_manager.h"
#include "engine/application.h"
#include "engine/character/character_animator.h"
#include "engine/character/clip_library.h"
#include "engine/gltf/model_cache.h"
#include "engine/world/graphics.h"
#include "match/ball/ball.h"
#include "match/game_manager.h"
#include "match/goal/goal_post.h"
#include "match/goal/stopper_manager.h"
#include "match/keeper/keeper.h"
#include "match/rules/keeper_calculations.h"
#include "match/rules/shot_calculation.h"
#include "online_match/camera/camera_movement.h"
#include "support/game/football.h"
#include "support/game/match_scene.h"

namespace {

using testing::ElementsAre;
using enum SHOT_RESULT;

// Stands where the match client would, and notes what the pitch sends and declares.
struct FakeClient : base::Tracked, OnlineSession {
  void SendShoot(const StrikerInputValues& swipe) override { shots.push_back(swipe); }
  void SendSave(const KeeperInputValues& swipe) override { saves.push_back(swipe); }
  void SendKeeperMoved(int direction) override { steps.push_back(direction); }
  void SendChat(int) override {}

  std::vector<StrikerInputValues> shots;
  std::vector<KeeperInputValues> saves;
  std::vector<int> steps;
  std::vector<SHOT_RESULT> results;
  std::vector<SaveType> mistimings;
  int kicks = 0;
};

class OnlineTurnTest : public testing::Test {
 protected:
  static GameManager& Manager() { return *GameManager::Instance(); }

  void SetUp() override {
    game.WaitUntil([] { return static_cast<bool>(GameManager::Instance()); });
    Scene().session = &client;
    Manager().OnShotResult.Add(&client, [this](SHOT_RESULT result) { client.results.push_back(result); });
    Manager().OnKeeperMistimed.Add(&client, [this](SaveType type) { client.mistimings.push_back(type); });
    Scene().ball->GetBall()->shootBall.Add(&client, [this] { ++client.kicks; });
    game.Frames(2);
  }

  void BeginTurn(bool striking, SwitchTurn turn = {}) {
    turn.ballPos = Constants::BALL_POSITION;
    client.switchTurnData = std::move(turn);
    DataManager::GamePlayData::IsMyTurn = striking;
    Manager().SwitchTurn();
    game.Frames(1);
  }

  StrikerOutputValues ShotAt(float x, float y, ShotConditions conditions = {}) {
    const StrikerInputValues swipe{
        .drawSpeed = 1.5f,
        .ballFinalPos = {x, y, Constants::GoalZPlane},
        .shotType = SHOT_TYPES::NON_RAYCAST,
        .calculationFlags = {CALCULATION_FLAGS::KEEPER, CALCULATION_FLAGS::STOPPER}};
    return CalculateShot(swipe, Scene().tuning.striker, Scene().goal, conditions, engine::Rng());
  }

  void SendTrajectory(const StrikerOutputValues& shot) {
    client.records.strikerOutputValues = shot;
    Manager().StrikerResponse();
  }

  void SendVerdict(SaveType save) {
    client.records.keeperOutputValues = {
        .save = save, .swipeAngle = 160, .swipeTime = 0.3f, .timing = static_cast<int>(save)};
    Manager().KeeperResponse();
  }

  // Where a figure's skin and hair are now, on the world's axes: each point of the model goes with its bones
  // from the pose it was made in, where every bone is unturned.
  static std::vector<Vec3> FigurePoints(const engine::Object& figure) {
    const auto animator = figure.GetInChildren<engine::CharacterAnimator>();
    const engine::Skeleton& skeleton = engine::ClipLibrary::Load("Models/Characters/Clips")->Bones();
    const engine::Pose rest = skeleton.RestPose();
    const auto onOurAxes = [](Vec3 point) { return Vec3(point.x, point.y, -point.z); };
    const engine::gltf::Model& body = engine::gltf::Cached("Models/Characters/MaleFar");
    std::vector<engine::Node> bones;
    std::vector<Vec3> restingAt;
    for (const int joint : body.skins.at(0).joints) {
      const std::string& name = body.nodes.at(joint).name;
      bones.push_back(animator->Bone(name));
      restingAt.push_back(skeleton.Place(rest, skeleton.Find(name)).position);
    }
    std::vector<Vec3> points;
    for (const engine::gltf::Mesh& mesh : body.meshes) {
      if (mesh.name == "gloves") continue;  // A man of the wall wears none.
      for (const engine::gltf::Primitive& part : mesh.primitives) {
        for (std::size_t v = 0; v < part.positions.size(); ++v) {
          Vec3 point{0};
          for (int k = 0; k < 4; ++k) {
            const int bone = part.joints[v][k];
            point += part.weights[v][k] * bones[bone].ToWorld(onOurAxes(part.positions[v]) - restingAt[bone]);
          }
          points.push_back(point);
        }
      }
    }
    const std::function<void(const engine::Object&)> addHair = [&](const engine::Object& object) {
      if (object.HasProperty("style")) {
        const auto& hair =
            engine::gltf::Cached("Models/Characters/hair_" + object.Property("style").As<std::string>());
        for (const engine::gltf::Mesh& mesh : hair.meshes) {
          for (const engine::gltf::Primitive& part : mesh.primitives) {
            for (const Vec3& point : part.positions)
              points.push_back(object.As<engine::Node>().ToWorld(onOurAxes(point)));
          }
        }
      }
      for (const engine::Object& child : object.Children()) addHair(child);
    };
    addHair(animator->Bone("Hair"));
    return points;
  }

  // A shot whose ball passes the plane of the wall there, against a man who stands at its middle. It flies
  // straight and falls, so the aim is found by trying.
  StrikerOutputValues ShotPastTheWall(Vec2 at) {
    StrikerOutputValues shot;
    Vec2 aim = at * (Constants::GoalZPlane - Constants::BALL_POSITION.z) /
               (kStopperZPlane - Constants::BALL_POSITION.z);
    for (int attempt = 0; attempt < 20; ++attempt) {
      shot = ShotAt(aim.x, aim.y, {.stoppers = {{.x = 0}}});
      const float t = (kStopperZPlane - Constants::BALL_POSITION.z) / shot.velocity.z;
      const Vec3 passes = Constants::BALL_POSITION + shot.velocity * t +
                          0.5f * t * t * (shot.acceleration - kUp * shot.gameGravity);
      aim += at - XY(passes);
    }
    return shot;
  }

  // Waits for the frame in which the ball turns back, or the first in which it is behind the wall.
  void WaitForTheWall() {
    game.WaitUntil(
        [] {
          const BallFlight* flight = Scene().ball->GetPhysics()->Flight();
          return (flight && flight->Velocity().z < 0) || BallPosition().z > kStopperZPlane;
        },
        10);
  }

  // The men of the wall on the pitch; the manager keeps the others hidden for later turns.
  static std::vector<engine::Object> ShownStoppers() {
    std::vector<engine::Object> shown;
    for (const engine::Object& figure : Scene().stopperManager->GetObject().Children()) {
      if (figure.IsActive()) shown.push_back(figure);
    }
    return shown;
  }

  void Pause() {
    engine::SetPaused(true);
    engine::SetPaused(false);
  }

  GameDriver game{{.scene = "online_pitch"}};
  FakeClient client;
};

TEST_F(OnlineTurnTest, TheStrikerSendsHisSwipeAndTheServerDecides) {
  BeginTurn(true);
  Shoot(game, {.aim = {2, 1}});
  ASSERT_EQ(client.shots.size(), 1);
  EXPECT_LT(glm::distance(XY(client.shots[0].ballFinalPos), {2, 1}), 0.05f);
  game.Wait(2);
  EXPECT_EQ(client.kicks, 0);

  SendTrajectory(ShotAt(2, 1));
  SendVerdict(SaveType::SAVE);
  game.Wait(3);
  EXPECT_EQ(client.kicks, 1);
  EXPECT_THAT(client.results, ElementsAre(SAVED));
  EXPECT_LT(BallPosition().z, Constants::GoalZPlane);
  EXPECT_EQ(Scene().cam->GetState(), CameraMovement::CameraState::STRIKER_HALT);
}

TEST_F(OnlineTurnTest, TheKickIsReplayedUntilTheVerdictComes) {
  BeginTurn(true);
  SendTrajectory(ShotAt(2, 1));
  game.WaitUntil([&] { return client.kicks == 3; });
  EXPECT_EQ(Scene().cam->GetState(), CameraMovement::CameraState::STRIKER_REPLAY);
  EXPECT_TRUE(client.results.empty());

  SendVerdict(SaveType::TOO_LATE);
  game.Wait(5);
  EXPECT_EQ(client.kicks, 3);
  EXPECT_THAT(client.results, ElementsAre(GOAL));
}

TEST_F(OnlineTurnTest, TheKeeperSendsOneSwipeAndIsScoredByTheServer) {
  BeginTurn(false);
  EXPECT_FALSE(CanShoot());
  SendTrajectory(ShotAt(-2, 1));
  DiveCorrectly(game);
  game.Swipe({{0.5f, 0.5f}, {0.2f, 0.5f}}, 0.1f);
  game.Wait(2);
  ASSERT_EQ(client.saves.size(), 1);
  EXPECT_EQ(client.saves[0].save, SaveType::SAVE);
  EXPECT_TRUE(client.results.empty());

  SendVerdict(SaveType::NOT_SAVE);
  game.Frames(1);
  EXPECT_THAT(client.results, ElementsAre(GOAL));
}

TEST_F(OnlineTurnTest, AMistimedDiveIsNotHeldAgainstALaterTimeout) {
  BeginTurn(false);
  SendTrajectory(ShotAt(-2, 1));
  game.Swipe({{0.5f, 0.5f}, {0.8f, 0.55f}}, 0.1f);
  EXPECT_LT(client.saves.at(0).swipeTime, 0);
  SendVerdict(SaveType::TOO_EARLY);
  game.Wait(3);
  EXPECT_THAT(client.mistimings, ElementsAre(SaveType::TOO_EARLY));

  BeginTurn(false);
  Manager().TimeOut();
  EXPECT_THAT(client.results, ElementsAre(TIMEOUT));
  EXPECT_EQ(client.mistimings.size(), 1);
}

// A dive too early is no goal conceded when the wall stops the ball: the turn ends as a blocked shot, as the
// server counted it, and is not told as a mistimed dive.
TEST_F(OnlineTurnTest, AMistimedDiveAtABallThatTheWallStopsEndsAsTheBlock) {
  BeginTurn(false, {.stopperData = {true, {{0, 0, 45}, {0.5f, 0, 45}}}});
  SendTrajectory(ShotAt(0, 0.3f, {.stoppers = {{.x = 0}}}));
  game.Swipe({{0.5f, 0.5f}, {0.8f, 0.55f}}, 0.1f);
  ASSERT_EQ(client.saves.at(0).save, SaveType::TOO_EARLY);
  SendVerdict(SaveType::STOPPER);
  game.Wait(3);
  EXPECT_THAT(client.results, ElementsAre(STOPPER));
  EXPECT_TRUE(client.mistimings.empty());
}

TEST_F(OnlineTurnTest, APausedTurnDoesNotLendItsVerdictToTheNext) {
  Pause();  // Before the first turn, too.
  BeginTurn(true);
  SendTrajectory(ShotAt(2, 1));
  Pause();
  SendVerdict(SaveType::SAVE);
  game.Wait(3);
  EXPECT_EQ(client.kicks, 0);

  BeginTurn(true);
  SendTrajectory(ShotAt(2, 1));
  game.WaitUntil([&] { return client.kicks == 2; });
  EXPECT_TRUE(client.results.empty());
}

TEST_F(OnlineTurnTest, WallTargetsAndFogLastOneTurn) {
  const std::size_t bareGoal = Scene().goalPost->GetObject().Children().size();
  BeginTurn(true, {.stopperData = {true, {{0, 0, 45}, {0.5f, 0, 45}}},
                   .bullsEyePosList = {{-2, 1}, {2, 1}},
                   .fogStatus = true});
  EXPECT_EQ(ShownStoppers().size(), 2);
  EXPECT_EQ(Scene().goalPost->GetObject().Children().size(), bareGoal + 2);
  EXPECT_TRUE(engine::HasFog());

  StrikerOutputValues blocked = ShotAt(0, 0.3f, {.stoppers = {{.x = 0}}});
  blocked.stopperHitIndex = 7;  // The server's numbers are not taken on trust.
  blocked.strikerAnim = 99;
  SendTrajectory(blocked);
  SendVerdict(SaveType::STOPPER);
  game.Wait(3);
  EXPECT_THAT(client.results, ElementsAre(STOPPER));
  EXPECT_LT(BallPosition().z, kStopperZPlane);

  BeginTurn(false, {.bullsEyePosList = {{-2, 1}}});
  EXPECT_TRUE(ShownStoppers().empty());
  EXPECT_EQ(Scene().goalPost->GetObject().Children().size(), bareGoal);
  EXPECT_FALSE(engine::HasFog());
}

TEST_F(OnlineTurnTest, AWallOfALaterTurnStandsWhereTheServerSaysAndTakesTheBlowAgain) {
  BeginTurn(true, {.stopperData = {true, {{0, 0, 45}, {0.5f, 0, 45}}}});
  const std::vector<engine::Object> firstWall = ShownStoppers();
  ASSERT_EQ(firstWall.size(), 2);
  StrikerOutputValues blocked = ShotAt(0, 0.3f, {.stoppers = {{.x = 0}}});
  SendTrajectory(blocked);
  SendVerdict(SaveType::STOPPER);
  game.Wait(3);
  const auto stateOf = [](const engine::Object& figure) {
    return figure.GetInChildren<engine::CharacterAnimator>()->CurrentState();
  };
  ASSERT_NE(stateOf(firstWall.at(blocked.stopperHitIndex)), "Idle");

  // A wall of three, elsewhere: the two men are used again, standing, and one more joins them.
  const std::vector<Vec3> places{{1, 0, 40}, {1.5f, 0, 40}, {2, 0, 40}};
  BeginTurn(false, {.stopperData = {true, places}});
  const std::vector<engine::Object> secondWall = ShownStoppers();
  ASSERT_EQ(secondWall.size(), 3);
  EXPECT_EQ(secondWall[0], firstWall[0]);
  EXPECT_EQ(secondWall[1], firstWall[1]);
  for (std::size_t i = 0; i < places.size(); ++i) {
    EXPECT_EQ(stateOf(secondWall[i]), "Idle");
    EXPECT_NEAR(glm::distance(secondWall[i].As<engine::Node>().Position(), places[i]), 0, 1e-4);
  }

  // The server names only the men that stand: a hit on a hidden one is no blow.
  BeginTurn(true, {.stopperData = {true, {{0, 0, 45}}}});
  ASSERT_EQ(ShownStoppers().size(), 1);
  StrikerOutputValues pastTheWall = ShotAt(0, 0.3f, {.stoppers = {{.x = 0}}});
  pastTheWall.stopperHitIndex = 2;
  SendTrajectory(pastTheWall);
  SendVerdict(SaveType::STOPPER);
  game.Wait(3);
  EXPECT_EQ(stateOf(secondWall[2]), "Idle");
}

// A man of the wall stops the ball whose middle passes within his box: he fills it to its sides and its top
// and reaches beyond it nowhere, at either end of the wall's reach and between, all through his stance.
TEST_F(OnlineTurnTest, EachManOfTheWallFillsTheBoxThatStopsTheBall) {
  BeginTurn(true, {.stopperData = {true, {{-1.45f, 0, 45}, {0, 0, 45}, {0.5f, 0, 45}, {1.45f, 0, 45}}}});
  const std::vector<engine::Object> wall = ShownStoppers();
  ASSERT_EQ(wall.size(), 4);
  struct Reach {
    float left = std::numeric_limits<float>::max(), right = std::numeric_limits<float>::lowest(), top = 0,
          bottom = std::numeric_limits<float>::max();
  };
  std::vector<Reach> reaches(wall.size());
  for (float time = 0; time < 2; time += 0.1f) {
    for (std::size_t man = 0; man < wall.size(); ++man) {
      for (const Vec3& point : FigurePoints(wall[man])) {
        Reach& reach = reaches[man];
        reach.left = std::min(reach.left, point.x);
        reach.right = std::max(reach.right, point.x);
        reach.top = std::max(reach.top, point.y);
        reach.bottom = std::min(reach.bottom, point.y);
      }
    }
    game.Wait(0.1f);
  }
  constexpr float kOver = 0.005f, kShort = 0.02f;
  for (std::size_t man = 0; man < wall.size(); ++man) {
    const StopperBody box{.x = wall[man].As<engine::Node>().Position().x};
    const Reach& reach = reaches[man];
    SCOPED_TRACE(box.x);
    EXPECT_GT(reach.left, box.x - box.width / 2 - kOver);
    EXPECT_LT(reach.left, box.x - box.width / 2 + kShort);
    EXPECT_LT(reach.right, box.x + box.width / 2 + kOver);
    EXPECT_GT(reach.right, box.x + box.width / 2 - kShort);
    EXPECT_LT(reach.top, box.height + kOver);
    EXPECT_GT(reach.top, box.height - kShort);
    EXPECT_NEAR(reach.bottom, 0, kShort);
  }
}

// A blocked ball turns back as it touches the front of the man, at his chest, his shoulders or his face,
// rather than with its middle inside him.
TEST_F(OnlineTurnTest, ABlockedBallTurnsBackAtTheFrontOfTheMan) {
  for (const float height : {1.15f, 1.35f, 1.6f}) {
    SCOPED_TRACE(height);
    BeginTurn(true, {.stopperData = {true, {{0, 0, 45}}}});
    const StrikerOutputValues shot = ShotPastTheWall({0, height});
    ASSERT_TRUE(shot.stopperCollision);
    SendTrajectory(shot);
    SendVerdict(SaveType::STOPPER);
    WaitForTheWall();
    const Vec3 ball = BallPosition();
    // Where the ball's middle was when it first touched him, on its way in.
    float touched = std::numeric_limits<float>::max();
    for (const Vec3& point : FigurePoints(ShownStoppers().at(0))) {
      const float aside = glm::distance(XY(point), XY(ball));
      if (aside < Constants::BALL_RADIUS) {
        touched = std::min(
            touched, point.z - std::sqrt(Constants::BALL_RADIUS * Constants::BALL_RADIUS - aside * aside));
      }
    }
    EXPECT_NEAR(ball.z, touched, 0.04f);
    game.Wait(2);
  }
}

TEST_F(OnlineTurnTest, TheMoverBarStepsTheKeeperUntilHeDives) {
  BeginTurn(false);
  EXPECT_FALSE(game.IsShown("MoverBar"));

  DataManager::GamePlayData::ShowMyKeeperMovement = true;
  BeginTurn(false);
  for (int i = 0; i < 6; ++i) game.Tap("MoverBar/Left");
  Scene().keeper->MoveKeeper(1);  // The server's echo.
  game.Wait(0.5f);
  EXPECT_THAT(client.steps, ElementsAre(1, 1, 1, 1, 1));
  EXPECT_NEAR(Scene().keeper->GetNode().Position().x, 1, 1e-3);
  EXPECT_LT(OnScreen(Scene().keeper->GetNode().Position()).x, 0.45f);

  SendTrajectory(ShotAt(2.5f, 1));
  DiveCorrectly(game);
  game.Tap("MoverBar/Right");
  EXPECT_EQ(client.steps.size(), 5);
  EXPECT_NEAR(client.saves.at(0).posX, 1, 1e-3);
}

// A step that the dive cuts short on the keeper's own device is played whole on the striker's, so the dive
// on both starts where the step ends, and the save is judged from there: both show him in one place.
TEST_F(OnlineTurnTest, ADiveDuringAStepStartsWhereTheStepEndsOnBothDevices) {
  DataManager::GamePlayData::ShowMyKeeperMovement = true;
  const float stepEnd = Constants::kKeeperStepLength;
  const StrikerOutputValues shot = ShotAt(1.8f, 1);

  BeginTurn(false);
  SendTrajectory(shot);
  game.WaitUntil(CanDive);
  const KeeperCalculations judge(shot, Scene().tuning, Scene().Session().T1SpeedValue);
  const KeeperSwipe best = judge.BestSwipe(stepEnd);
  WaitForFlightTime(game, best.swipeTime - 0.15f);
  game.Tap("MoverBar/Left");
  Dive(game, KeeperCalculations::GetAngle(best.start, best.end), best.swipeTime);
  ASSERT_EQ(client.saves.size(), 1u);
  EXPECT_NEAR(client.saves[0].posX, stepEnd, 1e-3);
  const TurnRecords keeping = client.records;
  ASSERT_EQ(keeping.keeperOutputValues.save, SaveType::SAVE);
  game.Wait(3);
  const float onHisOwn = Scene().keeper->GetNode().Position().x;

  // The striker's device: the relayed step, then the server's verdict on the same swipe.
  BeginTurn(true);
  Scene().keeper->MoveKeeper(1);
  game.Wait(0.5f);
  SendTrajectory(keeping.strikerOutputValues);
  client.records.keeperOutputValues = keeping.keeperOutputValues;
  Manager().KeeperResponse();
  game.Wait(3);
  EXPECT_NEAR(Scene().keeper->GetNode().Position().x, onHisOwn, 0.01f);
}

using OnlineTurnTour = OnlineTurnTest;

TEST_F(OnlineTurnTour, BothEndsWithEverythingOn) {
  DataManager::GamePlayData::ShowMyKeeperMovement = true;
  const SwitchTurn turn{.stopperData = {true, {{0.5f, 0, 45}, {1, 0, 45}}}, .bullsEyePosList = {{-2, 1.5f}}};
  for (const bool striking : {true, false}) {
    BeginTurn(striking, turn);
    Manager().SetPlayerConnected(false);
    game.Wait(0.5f);
    game.Screenshot(striking ? "turn_striking" : "turn_keeping");
  }
}

// Balls that brush a man of the wall, at his chest and beside his head, seen from the striker's side and
// from above: each with its middle a little within his box, where he stops it, and a little beyond it.
TEST_F(OnlineTurnTour, BallsThatBrushAManOfTheWall) {
  struct Brush {
    const char* name;
    Vec2 at;  // Where the ball's middle passes the wall.
    bool stops;
  };
  for (const Brush& brush : {Brush{"chest_in", {0.22f, 1.1f}, true}, Brush{"chest_out", {0.28f, 1.1f}, false},
                             Brush{"head_in", {0.22f, 1.6f}, true}, Brush{"head_out", {0.28f, 1.6f}, false},
                             Brush{"top_in", {0, 1.72f}, true}, Brush{"top_out", {0, 1.8f}, false},
                             Brush{"chest", {0, 1.2f}, true}, Brush{"waist", {0, 0.85f}, true},
                             Brush{"knees", {0, 0.45f}, true}}) {
    for (const auto& [view, from] : {std::pair{"front", Vec3(brush.at.x, brush.at.y + 0.1f, 42.5f)},
                                     std::pair{"above", Vec3(brush.at.x, brush.at.y + 2.2f, 44.6f)},
                                     std::pair{"side", Vec3(brush.at.x + 2.5f, brush.at.y, 45)}}) {
      BeginTurn(true, {.stopperData = {true, {{0, 0, 45}}}});
      const StrikerOutputValues shot = ShotPastTheWall(brush.at);
      EXPECT_EQ(shot.stopperCollision, brush.stops) << brush.name;
      const auto camera = engine::Instantiate("Test/CloseUp").As<engine::Node>();
      camera.SetPosition(from);
      camera.LookAt({brush.at.x, brush.at.y, 45});
      SendTrajectory(shot);
      SendVerdict(shot.stopperCollision ? SaveType::STOPPER : SaveType::NOT_SAVE);
      WaitForTheWall();
      game.Screenshot(fmt::format("wall_{}_{}", brush.name, view));
      camera.Destroy();
      game.Wait(2);
    }
  }
}

}  // namespace
