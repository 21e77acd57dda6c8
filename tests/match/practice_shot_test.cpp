/*
 * Plays one practice shot in a running scene against a hand-written session, then checks where the
 * ball arrives and in which order the session was called back. The test calls SetInputState once
 * by hand to put ball, striker and camera in place; the second "ready" has to come from the game
 * when the turn is over.
 */
#include <gmock/gmock.h>

#include "match/ball/ball.h"
#include "match/striker/striker.h"
#include "online_match/camera/camera_movement.h"
#include "support/game/football.h"
#include "support/game/match_scene.h"

namespace {

// The least that a practice controller does: every shot is from the far spot, in a wind.
struct FakePractice : base::Tracked, PracticeSession {
  Vec3 BallSpot() const override { return spot; }
  void UpdateInitialBallPostion() override { spot.z = 29; }
  void UpdateStrikerAttributes() override { Scene().tuning.striker.SetStrikerAttribute(2, 2, 11); }
  float WindDisplacement() const override { return -1; }
  void StrikerInputReceived() override { calls.push_back("swiped"); }
  void ShotTaken() override { calls.push_back("kicked"); }
  void UpdateScore(Vec3) override { calls.push_back("scored"); }
  void SetInputState() override {
    calls.push_back("ready");
    Scene().ball->GetBall()->SetBallPosition();
    Scene().ball->GetBall()->ResetBall();
    Scene().striker->ResetValues();
    Scene().striker->SetInputState();
    Scene().cam->SetState(CameraMovement::CameraState::STRIKER);
  }

  Vec3 spot = Constants::BALL_POSITION;
  std::vector<std::string> calls;
};

TEST(PracticeShotTest, AShotFliesFromTheSpotItWasCalculatedFor) {
  GameDriver game({.scene = "practice_pitch"});
  game.WaitUntil([] { return static_cast<bool>(GamePlay::DependencyManager::Instance()); });
  FakePractice practice;
  Scene().session = &practice;
  practice.SetInputState();
  // The fake moves its spot to 29 in UpdateInitialBallPostion, which the test never calls itself,
  // so the reset has to reach it.
  EXPECT_FLOAT_EQ(BallPosition().z, 29);

  Shoot(game, {.aim = {2, 1.5f}});
  game.WaitUntil([] { return BallPosition().z > Constants::GoalZPlane - 0.2f; });
  // Aimed at x 2 with a wind displacement of -1, the ball should arrive near x 1, at the height it
  // was aimed at.
  EXPECT_LT(glm::distance(XY(BallPosition()), {1, 1.5f}), 0.3f);
  EXPECT_EQ(CurrentTurn().strikerOutputValues.gameGravity, Scene().tuning.striker.minGravityLongDistance);

  game.WaitUntil(CanShoot);
  EXPECT_THAT(practice.calls, testing::ElementsAre("ready", "swiped", "kicked", "scored", "ready"));
}

}  // namespace
