/*
 * Fires swipes through one referee with different moves and compares the outcomes, so that a
 * booster is judged against a Medium shot instead of fixed figures.
 */
#include "server/game/referee.h"

#include <gmock/gmock.h>

namespace server {
namespace {

TEST(ServerReferee, EachBoosterAndTheWallChangeTheShot) {
  const Content content = Content::Load(Config().contentFolder);
  const Referee referee(content, content.newPlayer.profile, content.newPlayer.profile);
  const auto shoot = [&](float aimX, float bend, ShotType move) {
    // Seeded anew for each shot, so two results differ only through aim, bend and move.
    base::Random sameLuck(5);
    const StrikerInputValues swipe{.drawSpeed = 9,
                                   .deltaX = bend,
                                   .ballFinalPos = {aimX, 1, Constants::GoalZPlane},
                                   .shotType = SHOT_TYPES::MID_AIR};
    return referee.Shoot(swipe, {static_cast<int>(move)}, {}, sameLuck);
  };
  using enum ShotType;
  const StrikerOutputValues plain = shoot(0, 0.2f, Medium);
  EXPECT_GT(shoot(0, 0.2f, PowerShot).ballActualSpeed, plain.ballActualSpeed + 1);
  EXPECT_GT(shoot(0, 0.2f, PowerShot).ballMockSpeed, plain.ballMockSpeed);
  // A ratio holds whichever way the ball curves, but needs a plain acceleration other than zero,
  // hence the bend of 0.2.
  EXPECT_GT(shoot(0, 0.2f, CurveShot).acceleration.x / plain.acceleration.x, 1.1);
  EXPECT_LT(std::abs(shoot(0, 0, AccuracyShot).ballFinalPosition.x),
            std::abs(shoot(0, 0, Medium).ballFinalPosition.x));
  EXPECT_GT(shoot(4.9f, 0, Medium).ballFinalPosition.x, 3.5);
  EXPECT_LT(shoot(4.9f, 0, Wall).ballFinalPosition.x, 2.9);
}

}  // namespace
}  // namespace server
