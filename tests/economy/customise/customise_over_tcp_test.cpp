#include <gmock/gmock.h>

#include <fstream>

#include "base/random.h"
#include "core/session/data_manager.h"
#include "server/game_server.h"
#include "support/game/customise_flows.h"
#include "support/game/lockstep.h"
#include "support/game/login_flows.h"
#include "support/game/matchmaking_flows.h"
#include "support/game/practice_flows.h"
#include "support/server_process.h"
#include "support/temporary_folder.h"

namespace {

namespace UIData = DataManager::UIData;
using testing::Contains;

constexpr char kShirt[] = "104goldensash";
constexpr char kBall[] = "777p5sunset3v8c";

// Real processes and real sockets, and restarts of both.
class CustomiseOverTcp : public testing::Test {
 protected:
  GameDriver::Options DeviceOf(const std::string& name, const ServerProcess& server) const {
    return {.dataFolder = folder.Path() / name,
            .seed = std::hash<std::string>()(name),
            .serverAddress = server.Address()};
  }

  void SignUp(const std::string& name) {
    const ServerProcess server(serverFolder, ServerProcess::Time::Stepped);
    lockstep::Play(server, {[&] {
                     GameDriver game(DeviceOf(name, server));
                     ReachHomeAsNewPlayer(game, name);
                     std::ofstream(folder.Path() / (name + ".id")) << UIData::playerDetails.userId;
                   }});
  }

  std::string IdOf(const std::string& name) const {
    std::string id;
    std::ifstream(folder.Path() / (name + ".id")) >> id;
    return id;
  }

  TemporaryFolder folder;
  const base::Path serverFolder = folder.Path() / "server";
};

void Upgrade(GameDriver& game, const char* card) {
  game.Tap(card);
  game.Tap("attributePopup/leftButton");
  game.Wait(1);
  game.PressBack();
  game.WaitUntilGone("attributePopup");
}

TEST_F(CustomiseOverTcp, WhatIsUpgradedAndWornOutlivesRestartsAndIsSeenByTheNextOpponent) {
  SignUp("Ann");
  SignUp("Bob");
  {
    // The cards that bags would have brought.
    base::ManualClock clock;
    base::Random random(1);
    server::GameServer editor({.dataFolder = serverFolder}, clock, random);
    editor.EditPlayer(IdOf("Ann"), [](server::Player& player) {
      player.profile.userPlayingAttributes.power.cards = 10;
      player.profile.ballDetails.ballDetailsContent[0].attributeCardsCount = 10;
      player.profile.isAdDisabled = true;
    });
  }
  {
    const ServerProcess server(serverFolder, ServerProcess::Time::Stepped);
    lockstep::Play(server, {[&] {
                     GameDriver game(DeviceOf("Ann", server));
                     WaitForHome(game);
                     game.Tap("tabCustomise");
                     Upgrade(game, "skill0");
                     game.Tap("displayBallCard");
                     Upgrade(game, "ball_777dkg0bo2gc4qw");
                     game.Tap(std::string("ball_") + kBall);
                     WatchRewardedAd(game);
                     game.PressBack();
                     game.Tap("stylesButton");
                     BringIntoView(game, std::string("item_") + kShirt);
                     game.Tap(std::string("item_") + kShirt);
                     WatchRewardedAd(game);
                     game.PressBack();
                     game.WaitFor("customiseScreen");
                     game.Wait(1);
                   }});
  }
  const ServerProcess server(serverFolder, ServerProcess::Time::Stepped);
  const auto ann = [&] {
    GameDriver game(DeviceOf("Ann", server));
    WaitForHome(game);
    const UserDetails& profile = UIData::playerDetails;
    EXPECT_EQ(profile.userPlayingAttributes.power.playerLevel, 2);
    EXPECT_EQ(profile.ballDetails.ballDetailsContent.at(0).level, 2);
    EXPECT_EQ(profile.ballDetails.selectedBall.id, kBall);
    EXPECT_EQ(profile.maleStriker.shirt.selectedId, kShirt);
    EXPECT_THAT(profile.femaleStriker.shirt.enabledIds, Contains(kShirt));
    EXPECT_EQ(profile.currentCoins, 2000 - 500 - 500);
    EnterMatch(game);
    game.Wait(3);
  };
  const auto bob = [&] {
    GameDriver game(DeviceOf("Bob", server));
    WaitForHome(game);
    EnterMatch(game);
    EXPECT_EQ(UIData::oBallId, kBall);
    EXPECT_THAT(UIData::oStrikerModelId, Contains(kShirt));
    game.Wait(3);
  };
  lockstep::Play(server, {ann, bob});
}

}  // namespace
