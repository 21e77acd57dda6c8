/*
 * Follows two players through several runs of a real server process, to check that purchases,
 * upgrades and worn items are kept and reach an opponent. Every server opens the same folder, and
 * each player's device has a folder of its own, so a later run finds what an earlier one saved.
 * The order is fixed: sign up, edit the stored player while no server runs, shop and customise,
 * then log in again for a match. At the end the stored record is read without any game.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "base/random.h"
#include "core/session/data_manager.h"
#include "server/game_server.h"
#include "support/game/customise_flows.h"
#include "support/game/driven_server.h"
#include "support/game/lockstep.h"
#include "support/game/login_flows.h"
#include "support/game/matchmaking_flows.h"
#include "support/game/practice_flows.h"
#include "support/server_process.h"
#include "support/temporary_folder.h"

namespace {

namespace UIData = DataManager::UIData;
using testing::Contains;

constexpr char kShirt[] = "104skyhoops00";
constexpr char kBall[] = "777p5sunset3v8c";

// Real processes and real sockets, and restarts of both.
class CustomiseOverTcp : public testing::Test {
 protected:
  // The folder and the seed depend on the name alone, so the same name comes back as the same
  // device, while the address is that of whichever server is running now.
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
                     // The id is written to a file because the test needs it after this game has
                     // gone; IdOf reads it back.
                     std::ofstream(folder.Path() / (name + ".id")) << UIData::playerDetails.userId;
                   }});
  }

  std::string IdOf(const std::string& name) const {
    std::string id;
    std::ifstream(folder.Path() / (name + ".id")) >> id;
    return id;
  }

  TemporaryFolder folder;
  // Must stay below folder: members are initialised in the order of their declaration, and this
  // one is made from folder's path.
  const base::Path serverFolder = folder.Path() / "server";
};

void Buy(GameDriver& game, std::string_view offer) {
  game.Tap(fmt::format("shopScreen/{}", offer));
  game.Tap("purchasePopUp/buyButton");
  game.WaitUntilGone("purchasePopUp");
}

void Upgrade(GameDriver& game, const char* card) {
  game.Tap(card);
  game.Tap("attributePopup/leftButton");
  // Time for the server's answer to the upgrade before the popup is closed.
  game.Wait(1);
  game.PressBack();
  game.WaitUntilGone("attributePopup");
}

TEST_F(CustomiseOverTcp, WhatIsBoughtUpgradedAndWornOutlivesRestartsAndIsSeenByTheNextOpponent) {
  // The baseline for all the sums below, read from the content so that they still hold when a new
  // player's starting goods change.
  const server::Player newcomer =
      base::LoadRecord<server::Player>(server::Config().contentFolder / "new_player.json");
  SignUp("Ann");
  SignUp("Bob");
  {
    // The cards that bags would have brought.
    base::ManualClock clock;
    base::Random random(1);
    // Opens the server's folder directly. SignUp's servers have ended by now, and the enclosing
    // block closes this one before the next process starts.
    server::GameServer editor({.dataFolder = serverFolder}, clock, random);
    editor.EditPlayer(IdOf("Ann"), [](server::Player& player) {
      player.profile.userPlayingAttributes.power.cards = 10;
      player.profile.ballDetails.ballDetailsContent[0].attributeCardsCount = 10;
      // This does not stop the rewarded ads, which the ball and the shirt are unlocked with
      // further down.
      player.profile.isAdDisabled = true;
    });
  }
  {
    const ServerProcess server(serverFolder, ServerProcess::Time::Stepped);
    lockstep::Play(server, {[&] {
                     GameDriver game(DeviceOf("Ann", server));
                     WaitForHome(game);
                     game.Tap("tabShop");
                     game.WaitFor("shopScreen/coins_1000");
                     // Bought first, so that its 1,000 coins are there for the two upgrades of
                     // 500.
                     Buy(game, "coins_1000");
                     Buy(game, "rabona");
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
                     // Lets the outfit that is sent on leaving the styles page reach the server
                     // before the game closes.
                     game.Wait(1);
                   }});
  }
  {
    const ServerProcess server(serverFolder, ServerProcess::Time::Stepped);
    const auto ann = [&] {
      GameDriver game(DeviceOf("Ann", server));
      WaitForHome(game);
      const UserDetails& profile = UIData::playerDetails;
      // This game has only just logged in, so these values come from what the previous server
      // process stored.
      EXPECT_EQ(profile.userPlayingAttributes.power.playerLevel, 2);
      EXPECT_EQ(profile.ballDetails.ballDetailsContent.at(0).level, 2);
      EXPECT_EQ(profile.ballDetails.selectedBall.id, kBall);
      EXPECT_EQ(profile.maleStriker.shirt.selectedId, kShirt);
      // The shirt was unlocked on the male striker, and the female one owns it too.
      EXPECT_THAT(profile.femaleStriker.shirt.enabledIds, Contains(kShirt));
      // A pack of 1,000 coins for 10 gems, five shots for 12, and two upgrades of 500 coins.
      EXPECT_EQ(profile.currentCoins, newcomer.profile.currentCoins + 1000 - 500 - 500);
      EXPECT_EQ(profile.cash, newcomer.profile.cash - 10 - 12);
      EnterMatch(game);
      game.Wait(3);
    };
    const auto bob = [&] {
      GameDriver game(DeviceOf("Bob", server));
      WaitForHome(game);
      EnterMatch(game);
      // Bob has customised nothing himself; the ball and the shirt are Ann's, received as his
      // opponent's.
      EXPECT_EQ(UIData::oBallId, kBall);
      EXPECT_THAT(UIData::oStrikerModelId, Contains(kShirt));
      game.Wait(3);
    };
    lockstep::Play(server, {ann, bob});
  }

  // Exactly what was bought and unlocked, and nothing more.
  const base::ManualClock clock;
  DrivenServer stored(clock, serverFolder, 1);
  const server::Player kept = stored->FindPlayer(IdOf("Ann")).value();
  auto consumables = newcomer.consumables;
  // The five shots of the rabona offer.
  consumables[2] += 5;
  EXPECT_EQ(kept.consumables, consumables);
  auto shirts = newcomer.profile.maleStriker.shirt.enabledIds;
  shirts.push_back(kShirt);
  EXPECT_EQ(kept.profile.maleStriker.shirt.enabledIds, shirts);
  // The male striker's list serves for both, which relies on a new player's two strikers starting
  // with the same shirts.
  EXPECT_EQ(kept.profile.femaleStriker.shirt.enabledIds, shirts);
  // Only the ids are compared, since the upgrade changed the first ball's level and cards. Their
  // order counts too: the unlocked ball comes last.
  std::vector<std::string> balls;
  for (const BallDetailsContent& ball : newcomer.profile.ballDetails.ballDetailsContent)
    balls.push_back(ball.id);
  balls.push_back(kBall);
  std::vector<std::string> owned;
  for (const BallDetailsContent& ball : kept.profile.ballDetails.ballDetailsContent) owned.push_back(ball.id);
  EXPECT_EQ(owned, balls);
}

}  // namespace
