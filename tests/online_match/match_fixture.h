#pragma once

#include <gtest/gtest.h>

#include "core/session/data_manager.h"
#include "support/game/driven_server.h"
#include "support/game/login_flows.h"
#include "support/game/match_flows.h"
#include "support/game/matchmaking_flows.h"

// Robin, who may play every mode and hits what he aims at, at home with a tier-1 match ahead of him.
class MatchFixture : public testing::Test {
 protected:
  static constexpr int kCoins = 2000, kStake = 400, kPrize = 800;

  // In calm weather and without stoppers, unless the test has asked for them.
  void Enter(GameModes mode = GameModes::CLASSIC, const std::function<void(server::Player&)>& edit = {}) {
    auto& conditions = game.Server()->Settings().conditions;
    if (!conditions) conditions.emplace();
    ReachHome(game, [&](server::Player& player) {
      player.profile.level = 10;
      player.profile.userPlayingAttributes.accuracy.playerLevel = 10;
      player.profile.currentCoins = kCoins;
      if (edit) edit(player);
    });
    EnterMatch(game, 1, mode);
    game.WaitFor("pauseButton");
  }

  void ExpectCoins(int coins) {
    EXPECT_EQ(DataManager::UIData::playerDetails.currentCoins, coins);
    EXPECT_EQ(ProfileOnServer(game).currentCoins, coins);
  }

  GameDriver game;
};
