/*
 * Puts the match camera into one state after another in a small scene, moves the ball, lets game
 * time pass, and checks where known points fall on the screen or where the camera stands. Screen
 * positions are fractions of the width and height, with y growing upwards. A state needs time
 * before its view has settled, so most checks come after a wait, and those about a movement in
 * progress step the game themselves.
 */
#include <gtest/gtest.h>

#include "core/records/constants.h"
#include "online_match/camera/camera_movement.h"
#include "support/game/game_driver.h"

namespace {

using enum CameraMovement::CameraState;

// Two opposite corners of the goal. If both are in the picture, its whole width and height are.
constexpr Vec3 kLeftFoot{-3.086f, 0, 52.45f};
constexpr Vec3 kRightTop{3.086f, 2.32f, 52.45f};

class MatchCamera : public testing::Test {
 protected:
  void Enter(CameraMovement::CameraState state, float seconds = 0.1f) {
    movement->SetState(state);
    game.Wait(seconds);
  }
  Vec3 Seen(Vec3 point) const { return movement->GetCamera()->WorldToViewport(point); }

  GameDriver game{{.scene = "CameraLab"}};
  // The members are set up in this order: the game must exist first, and waiting for the scene's
  // node ensures that the camera is there to be found.
  engine::Node ball = game.WaitFor("Lab").Property("ball");
  engine::Ref<CameraMovement> movement = engine::Find<CameraMovement>();
  engine::Node camera = movement->GetCamera()->GetNode();
};

TEST_F(MatchCamera, FramesTheShotOnTheBandsThatSwipesAreClassedBy) {
  // Both distances to the goal must give the same picture, so the bands on the screen hold for
  // either spot.
  for (const float spot : {35.5f, 29.0f}) {
    ball.SetPosition({0, 0.128f, spot});
    Enter(STRIKER);
    EXPECT_NEAR(Seen(ball.Position()).y, 0.21f, 0.04f) << spot;
    EXPECT_NEAR(Seen(kLeftFoot).y, 0.41f, 0.025f) << spot;
    EXPECT_NEAR(Seen(kRightTop).y, 0.57f, 0.025f) << spot;
    EXPECT_GT(Seen(kLeftFoot).x, 0.03f) << spot;
    EXPECT_LT(Seen(kRightTop).x, 0.97f) << spot;
  }
}

TEST_F(MatchCamera, ShowsTheKeeperBothPostsAndTheBallAboveTheBarFromItsFirstStep) {
  Enter(STRIKER);
  movement->SetState(KEEPER);
  // Stops as soon as the camera has passed behind the goal, so the checks apply to the start of
  // the view and not to its settled end.
  game.WaitUntil([&] { return camera.Position().z > 60; });
  // From behind the goal left and right are swapped, so the right post stands near the left edge.
  EXPECT_GT(Seen(kRightTop).x, 0.03f);
  EXPECT_LT(Seen(kRightTop).x, 0.2f);
  EXPECT_LT(Seen(kLeftFoot).x, 0.97f);
  EXPECT_GT(Seen(ball.Position()).y, Seen(kRightTop).y + 0.03f);
}

// Under the last banner, which covers the band from 0.62 to 0.79 of the screen's height, the goal stands
// whole and the spot with the striker below it, whichever view the match ended in.
TEST_F(MatchCamera, TheFinalViewSettlesOnTheGoalAndTheSpotFromAnyView) {
  constexpr Vec3 kSpot{0, 0.128f, 29};
  for (const auto before : {STRIKER_CHASE, KEEPER, FOLLOW_KEEPER_BALL, STRIKER_REPLAY}) {
    ball.SetPosition({0, 0.128f, 35.5f});
    // The chase, the keeper's follow view and the replay are entered from the idle view of their
    // own side.
    Enter(before == KEEPER || before == FOLLOW_KEEPER_BALL ? KEEPER : STRIKER);
    // The ball is far from the spot, so a final view that aimed at the ball would fail.
    ball.SetPosition({6, 1, 50});
    Enter(before, 1);
    movement->ShowFinalView(kSpot);
    game.Wait(1.5f);
    EXPECT_EQ(movement->GetState(), FINAL);
    // Just under the banner's lower edge at 0.62.
    EXPECT_LT(Seen(kRightTop).y, 0.6f) << static_cast<int>(before);
    EXPECT_GT(Seen(kLeftFoot).x, 0.03f) << static_cast<int>(before);
    EXPECT_LT(Seen(kRightTop).x, 0.97f) << static_cast<int>(before);
    EXPECT_NEAR(Seen(kSpot).y, 0.21f, 0.04f) << static_cast<int>(before);
  }
}

TEST_F(MatchCamera, AKickLeavesOnlyTheIdleViews) {
  const std::pair<CameraMovement::CameraState, CameraMovement::CameraState> cases[] = {
      {STRIKER, STRIKER_CHASE}, {KEEPER, FOLLOW_KEEPER_BALL}, {IDLE, IDLE}, {STRIKER_REPLAY, STRIKER_REPLAY}};
  for (const auto& [before, after] : cases) {
    Enter(before);
    // Only the two idle views change to their follow view; the other states stay as they are.
    movement->StartFollowing();
    EXPECT_EQ(movement->GetState(), after);
  }
}

TEST_F(MatchCamera, ChasesWithinItsLimitsAndRunsOutAtTheHalt) {
  Enter(STRIKER);
  ball.SetPosition({0.3f, 1, 50});
  Enter(STRIKER_CHASE, 0.5f);
  EXPECT_EQ(camera.Position().x, 0) << "the ball is in the dead zone";

  // During the halt the camera runs on by one unit and stops; six seconds leave it ample time to
  // settle.
  const float haltedAt = camera.Position().z;
  Enter(STRIKER_HALT, 6);
  EXPECT_NEAR(camera.Position().z, haltedAt + 1, 0.02f);

  // So far to the side that the camera must stop at its limits, 2.4 sideways and 31 in depth.
  ball.SetPosition({20, 1, 50});
  Enter(STRIKER_CHASE, 6);
  EXPECT_NEAR(camera.Position().x, 2.4f, 0.01f);
  EXPECT_FLOAT_EQ(camera.Position().z, 31);
}

TEST_F(MatchCamera, TiltsTheShortWayThroughLevel) {
  Enter(STRIKER);
  camera.SetEulerAngles({-2, 0, 0});
  movement->SetState(STRIKER_HALT);
  // Checked on every frame, because the end looks the same whichever way the camera turned. A
  // forward z above 0.99 keeps it within about 8 degrees of level, which a turn the long way round
  // would break.
  for (int frame = 0; frame < 90; ++frame) {
    game.Frames(1);
    ASSERT_GT(camera.Forward().z, 0.99f);
  }
  EXPECT_LT(camera.Forward().y, 0);
}

TEST_F(MatchCamera, TheKeepersViewFollowsTheBallAndThenLetsItGo) {
  Enter(KEEPER);
  ball.SetPosition({2, 1, 39});
  Enter(FOLLOW_KEEPER_BALL, 1.2f);
  // The camera aims at the point three quarters of the way from the keeper to the ball, which must
  // be in the centre of the screen.
  EXPECT_LT(glm::distance(XY(Seen(Mix(Constants::KEEPER_POSITION, ball.Position(), 0.75f))), Vec2(0.5f)),
            1e-3f);

  const Quat frozen = camera.Rotation();
  ball.SetPosition({-3, 2, 50});
  game.Wait(0.5f);
  // Compared exactly: once the ball is let go, moving it must not turn the camera at all.
  EXPECT_EQ(camera.Rotation(), frozen);
}

// The one light of the world is turned for each view: the kick and the last banner keep or bring back the
// view's own look.
TEST_F(MatchCamera, TheWorldsLightTakesTheLookOfTheTurnsView) {
  Enter(STRIKER);
  const Vec3 strikers = engine::WorldLighting().eulerRotation;
  Enter(KEEPER);
  const Vec3 keepers = engine::WorldLighting().eulerRotation;
  EXPECT_GT(glm::distance(strikers, keepers), 10.0f);

  const std::pair<CameraMovement::CameraState, const Vec3*> cases[] = {
      {STRIKER, &strikers}, {STRIKER_CHASE, &strikers}, {KEEPER, &keepers}, {FOLLOW_KEEPER_BALL, &keepers}};
  for (const auto& [next, look] : cases) {
    // The follow views are reached by a kick from the view before them, so the order of the cases
    // matters.
    if (next == STRIKER_CHASE || next == FOLLOW_KEEPER_BALL) {
      movement->StartFollowing();
    } else {
      Enter(next);
    }
    EXPECT_EQ(engine::WorldLighting().eulerRotation, *look) << static_cast<int>(next);
  }
  movement->ShowFinalView({0, 0.128f, 29});
  // The last case ended on the keeper's side, so the striker's light has to be brought back here.
  EXPECT_EQ(engine::WorldLighting().eulerRotation, strikers);
}

TEST_F(MatchCamera, AShakeEndsWhereItBeganEvenIfItsStateIsGone) {
  Enter(STRIKER);
  const Vec3 forward = camera.Forward();
  movement->StartShaking();
  // The state changes while the shake is still running. The view is off its direction after 0.05
  // seconds and must be back 0.2 seconds later.
  Enter(IDLE, 0.05f);
  EXPECT_GT(glm::distance(camera.Forward(), forward), 1e-5f);
  game.Wait(0.2f);
  EXPECT_LT(glm::distance(camera.Forward(), forward), 1e-5f);
}

}  // namespace
