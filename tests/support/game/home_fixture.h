#pragma once

#include <gtest/gtest.h>

#include "ads_analytics/promotion/match_tracker.h"
#include "core/session/data_manager.h"
#include "support/game/login_flows.h"

// A game that signs in and comes to the home screen.
class HomeFixture : public testing::Test {
 protected:
  void Arrive(const std::function<void(UserDetails&)>& edit = {}) {
    ReachHome(game, [&](server::Player& player) {
      // Ads have tests of their own, and would get in the way of these taps.
      player.profile.isAdDisabled = true;
      if (edit) edit(player.profile);
    });
    game.WaitFor("homeScreen");
  }

  void ArriveOnAWinningRun() {
    MatchTracker::LogNewMatchStatus(MatchTracker::MatchStatus::WIN);
    MatchTracker::LogNewMatchStatus(MatchTracker::MatchStatus::WIN);
    Arrive([](UserDetails& profile) { profile.totalMatchPlayed = 7; });
  }

  GameDriver game;
  UserDetails& player = DataManager::UIData::playerDetails;
};
