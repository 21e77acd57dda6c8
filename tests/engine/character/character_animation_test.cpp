/*
 * Steps the striker's and the keeper's animator controllers by hand and measures where single
 * bones end up. A test loads its own StatePlayer with Play, sets parameters, slots or triggers,
 * advances it by seconds and reads positions through PlaceOf. Advance also returns the events it
 * passed, which is how the kicks are timed. The last two tests leave the controllers aside and
 * bend a copy of a pose with ReachFor and LookTowards.
 */
#include <gmock/gmock.h>

#include "core/records/constants.h"
#include "engine/assets/asset_index.h"
#include "engine/character/inverse_kinematics.h"
#include "engine/character/state_player.h"
#include "match/rules/shot_records.h"

namespace {

using engine::Pose;
using engine::StatePlayer;

constexpr float kFrame = 1.0f / 60;

StatePlayer Play(const char* controller) {
  return {engine::LoadData<engine::AnimatorController>(controller),
          engine::ClipLibrary::Load("Models/Characters/Clips")};
}

Vec3 PlaceOf(const StatePlayer& player, const Pose& pose, const char* bone) {
  const engine::Skeleton& skeleton = player.Library().Bones();
  return skeleton.Place(pose, skeleton.Find(bone)).position;
}

Vec3 PlaceOf(const StatePlayer& player, const char* bone) {
  return PlaceOf(player, player.CurrentPose(), bone);
}

TEST(CharacterAnimation, EveryKickMeetsTheBallOnceWhenTheKeeperExpectsIt) {
  const Vec3 toGoal =
      Vec3(0, 0, Constants::GoalZPlane) - (Constants::BALL_POSITION + Constants::StrikerBallOffset);
  // The striker stands at the ball plus StrikerBallOffset, so from him the ball lies at minus that
  // offset. The inverse rotation turns it into the figure's own space, in which he faces along z
  // and the bones are measured.
  const Vec3 ball = glm::inverse(LookRotation(X_Z(toGoal))) * -Constants::StrikerBallOffset;
  StatePlayer striker = Play("Animators/Striker");

  for (int kick = 0; kick < 5; ++kick) {
    SCOPED_TRACE(kick);
    striker.SetParameter("Shoot", -1);
    striker.SetParameter("Shoot", kick);
    // The two steps close in on the event: nothing up to 1 ms before the expected time, then
    // exactly one ShootShot in the 2 ms around it.
    EXPECT_THAT(striker.Advance(StrikerAnimDuration(kick) - 0.001f), testing::IsEmpty());
    EXPECT_THAT(striker.Advance(0.002f), testing::ElementsAre("ShootShot"));

    const Vec3 toes = PlaceOf(striker, KickStyle(kick) == ShotType::Switch ? "Toes.L" : "Toes.R");
    // The toes should be on the ball's surface, one radius from its centre give or take 0.06, and
    // on the striker's side of it.
    EXPECT_NEAR(glm::distance(toes, ball), Constants::BALL_RADIUS, 0.06f);
    EXPECT_LT(toes.z, ball.z);
    // Ten more seconds show that the event does not come twice.
    EXPECT_THAT(striker.Advance(10), testing::IsEmpty());
  }
}

TEST(CharacterAnimation, ARunningStrikerNeitherSinksNorSkates) {
  StatePlayer striker = Play("Animators/Striker");
  for (int kick = 0; kick < 5; ++kick) {
    striker.SetParameter("Shoot", -1);
    striker.SetParameter("Shoot", kick);
    for (float time = 0; time < 2.5f; time += kFrame) {
      const Pose before = striker.CurrentPose();
      striker.Advance(kFrame);
      for (const char* foot : {"Toes.L", "Toes.R"}) {
        const Vec3 was = PlaceOf(striker, before, foot);
        const Vec3 is = PlaceOf(striker, foot);
        EXPECT_GT(is.y, 0) << "kick " << kick << " at " << time;
        // A foot is planted when it is under 3 cm in both frames, so one that is landing or
        // lifting off may still move. A planted one may shift by less than 2 cm a frame, or 1.2 m
        // a second.
        const bool isPlanted = std::max(was.y, is.y) < 0.03f;
        EXPECT_TRUE(!isPlanted || glm::distance(was, is) < 0.02f) << "kick " << kick << " at " << time;
      }
    }
  }
}

TEST(CharacterAnimation, AMirroredDiveGoesTheOtherWayAndItsReactionStartsWhereItEnded) {
  std::vector<Vec3> hands;
  for (const bool mirrored : {false, true}) {
    StatePlayer keeper = Play("Animators/Keeper");
    keeper.FillSlot("Default_Jump", "dive_e");
    keeper.FillSlot("Default_Celebration", "win_get_up");
    keeper.SetParameter("Mirror", mirrored);
    keeper.Trigger("Jump");
    // Cleared before any time passes: the dive has to keep the side it had when Jump was
    // triggered.
    keeper.SetParameter("Mirror", 0);
    keeper.Advance(0.6f);
    hands.push_back(PlaceOf(keeper, mirrored ? "Hand.L" : "Hand.R"));

    keeper.Advance(5);
    const Vec3 head = PlaceOf(keeper, "Head");
    ASSERT_EQ(keeper.StateName(), "Celebration");
    // A reaction that began from the middle of the goal would throw the head far from where the
    // dive left it within these 0.13 seconds.
    keeper.Advance(0.13f);
    EXPECT_LT(glm::distance(PlaceOf(keeper, "Head"), head), 0.3f);

    keeper.Trigger("Reset");
    // No Advance comes between, so Reset has to show in the pose at once.
    EXPECT_NEAR(PlaceOf(keeper, "Hips").x, 0, 0.01f);
  }
  EXPECT_GT(hands[0].x, 2);
  // Flipping x turns the plain dive's right hand into the mirrored dive's left one: (2.5, 1, 0)
  // would have to become (-2.5, 1, 0).
  EXPECT_LT(glm::distance(hands[0] * Vec3(-1, 1, 1), hands[1]), 1e-3f);
}

TEST(CharacterAnimation, UnknownNamesAreRefusedAndAnUnwantedTriggerIsNotKept) {
  StatePlayer keeper = Play("Animators/Keeper");
  EXPECT_THROW(keeper.SetParameter("Shoot", 1), std::out_of_range);
  EXPECT_THROW(keeper.FillSlot("Default_Jump", "somersault"), std::out_of_range);

  // Nothing waits for Reset at this point. Were it kept, it could still fire later and pull the
  // keeper out of the jump.
  keeper.Trigger("Reset");
  keeper.Trigger("Jump");
  keeper.Advance(kFrame);
  EXPECT_EQ(keeper.StateName(), "Jump");
}

TEST(CharacterAnimation, AnArmReachesItsTargetByItsWeightAndNoFurtherThanItIsLong) {
  const StatePlayer keeper = Play("Animators/Keeper");
  const engine::Skeleton& skeleton = keeper.Library().Bones();
  const Vec3 start = PlaceOf(keeper, "Palm.R");
  const auto reach = [&](Vec3 target, float weight) {
    // A fresh copy for each call, so that one reach does not start from the result of another.
    Pose pose = keeper.CurrentPose();
    ReachFor(skeleton, pose, skeleton.Find("Palm.R"), target, weight);
    return PlaceOf(keeper, pose, "Palm.R");
  };

  for (const Vec3 target : {Vec3(0, 1.4f, 0.5f), Vec3(0.6f, 1.3f, 0.3f), Vec3(0.2f, 0.9f, 0.3f)}) {
    EXPECT_LT(glm::distance(reach(target, 1), target), 1e-3f);
    EXPECT_LT(glm::distance(reach(target, 0.5f), Mix(start, target, 0.5f)), 1e-3f);
  }
  // A target 9 away is out of reach, so the arm is stretched out and the palm stays an arm's
  // length from the shoulder.
  EXPECT_NEAR(glm::distance(reach({9, 1, 0}, 1), PlaceOf(keeper, "UpperArm.R")), 0.58f, 0.06f);
}

TEST(CharacterAnimation, AHeadTurnsToItsTargetButNotRightRound) {
  const engine::Skeleton& skeleton = engine::ClipLibrary::Load("Models/Characters/Clips")->Bones();
  const int head = skeleton.Find("Head");
  const auto yawTowards = [&](float x, float z) {
    Pose pose = skeleton.RestPose();
    // The target is at the height of the head, which leaves only the turn about y to measure.
    LookTowards(skeleton, pose, head, {x, skeleton.Place(pose, head).position.y, z}, 1);
    return DeltaAngle(0, ToEuler(skeleton.Place(pose, head).rotation).y);
  };
  EXPECT_NEAR(yawTowards(10, 10), 45, 0.5f);
  // This target is at -135 degrees, and the head stops at -70.
  EXPECT_NEAR(yawTowards(-10, -10), -70, 0.5f);
}

}  // namespace
