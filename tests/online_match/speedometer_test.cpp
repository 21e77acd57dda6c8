#include <gtest/gtest.h>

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

}  // namespace
