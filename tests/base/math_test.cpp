/*
 * Checks the direction of turns, the conversion between Euler angles in degrees and rotations, and
 * angle steps across zero.
 */
#include "base/math.h"

#include <gtest/gtest.h>

namespace {

TEST(Math, PositiveYawTurnsRightAndPositivePitchLooksDown) {
  EXPECT_LT(glm::distance(FromEuler({0, 90, 0}) * kForward, kRight), 1e-5f);
  EXPECT_LT(glm::distance(FromEuler({90, 0, 0}) * kForward, -kUp), 1e-5f);
  EXPECT_LT(glm::distance(ToEuler(LookRotation({1, 0, 1})), Vec3(0, 45, 0)), 1e-3f);
}

TEST(Math, EulerAnglesSurviveTheRoundTrip) {
  // At a pitch of 90 yaw and roll turn about the same axis, so the last case can only come back
  // with a roll of 0.
  for (const Vec3 angles : {Vec3(10, 20, 30), Vec3(350, 200, 5), Vec3(80, 359, 181), Vec3(90, 40, 0)}) {
    EXPECT_LT(glm::distance(ToEuler(FromEuler(angles)), angles), 0.01f) << angles.x;
  }
}

TEST(Math, AnglesTakeTheShortWayAcrossZero) {
  EXPECT_FLOAT_EQ(DeltaAngle(350, 10), 20);
  // The short way from 10 to 350 is -20, and a quarter of it leads to 5.
  EXPECT_FLOAT_EQ(LerpAngle(10, 350, 0.25f), 5);
}

}  // namespace
