#include <gtest/gtest.h>

#include "match/game_manager.h"
#include "match_fixture.h"
#include "online_match/hud/striker_shoot_speed.h"

namespace {

using Speedometer = MatchFixture;

// The dial's top is looked up by the player's power and his ball's together, which can fall off either end of
// the table: a new player with a plain ball, or an upgraded one with the strongest ball.
TEST_F(Speedometer, ShowsEveryShotWhateverThePowerBehindIt) {
  Enter();
  for (const auto& [power, ballPower] : {std::pair{0, 0}, {11, 5}, {50, 50}}) {
    SCOPED_TRACE(testing::Message() << "power " << power << ", ball " << ballPower);
    UserDetails& player = DataManager::UIData::playerDetails;
    player.userPlayingAttributes.power.playerLevel = power;
    player.ballDetails.selectedBall.stats.power = ballPower;
    StrikerShootSpeed::analyticsSpeed = 0;

    WaitForOwnShot(game);
    PlayTurn(game, Outcome::Win);
    game.WaitUntil([&] {
      return StrikerShootSpeed::analyticsSpeed > 0 &&
             game.TextOf("speedometer/speed") == std::to_string(StrikerShootSpeed::analyticsSpeed);
    });
  }
}

// The dial stands up as the striker starts his run-up, and runs up to the speed when the foot meets the ball.
TEST_F(Speedometer, StandsUpForTheRunUp) {
  Enter();
  WaitForOwnShot(game);
  struct RunUp : base::Tracked {
    std::optional<bool> dialShown;
  } runUp;
  GameManager::Instance()->OnStrikerResponseAction.Add(
      &runUp, [&] { runUp.dialShown = game.IsShown("speedometer"); });
  PlayTurn(game, Outcome::Win);
  game.WaitUntil([&] { return runUp.dialShown.has_value(); });
  EXPECT_TRUE(*runUp.dialShown);
}

}  // namespace
