#pragma once

#include <gtest/gtest.h>

#include "ads_analytics/promotion/match_tracker.h"
#include "core/session/data_manager.h"
#include "support/game/login_flows.h"

// For a window of another size than the default, which a game takes as it starts: in a process of its own
// (RunInOwnProcess), a game in a window of `size` comes home with no ads, the player as `edit` makes him, and
// `then` goes on from there.
inline void ReachHomeInAWindowOf(const char* size, const std::function<void(server::Player&)>& edit,
                                 const std::function<void(GameDriver&)>& then) {
  RunInOwnProcess([&] {
    setenv("FOOTBALL_SIZE", size, 1);
    GameDriver game;
    ReachHome(game, [&](server::Player& player) {
      player.profile.isAdDisabled = true;
      if (edit) edit(player);
    });
    then(game);
  });
}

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
