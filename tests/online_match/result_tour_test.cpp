/*
 * Plays three matches in one game for each tour language, a win, a win with a level up and a loss,
 * and takes pictures of the result screen along the way. The matches depend on each other: the
 * second starts from home again, the third from the second's result screen.
 */
#include <gtest/gtest.h>

#include "base/text.h"
#include "engine/preferences.h"
#include "support/game/login_flows.h"
#include "support/game/match_flows.h"
#include "support/game/matchmaking_flows.h"
#include "support/game/practice_flows.h"
#include "support/game/result_flows.h"
#include "support/game/tour_languages.h"

namespace {

class ResultTour : public testing::TestWithParam<std::string> {
 protected:
  void Shoot(const std::string& name) { game.Screenshot("result_" + name + "_" + GetParam()); }

  GameDriver game;
};

TEST_P(ResultTour, AWinALevelUpAndALoss) {
  // Stored before the game is taken home, so that the whole tour runs in this language.
  engine::prefs::SetString("SelectedLanguage", GetParam());
  ReachHome(game);
  EnterMatch(game);
  PlayMatch(game, Outcome::Win);
  WaitForResult(game);
  game.Wait(1.6f);
  Shoot("paying_out");
  WatchRewards(game);
  Shoot("win");
  game.Tap("getMoreButton");
  Shoot("gauge_stopped");
  WatchRewardedAd(game);
  Shoot("bonus");
  // Waits for the label to change, not for a set time, so the picture shows the plus sign.
  game.WaitUntil([&] { return base::Trim(game.TextOf("getMoreButton")).starts_with('+'); });
  Shoot("bonus_paid");
  GoHomeFromResult(game);

  EnterMatch(game);
  PlayMatch(game, Outcome::Win);
  WaitForResult(game);
  game.Wait(2.4f);
  Shoot("level_up");
  WatchRewards(game);
  game.Tap("playAgainButton");

  WaitForMatch(game);
  PlayMatch(game, Outcome::Lose);
  WatchRewards(game);
  Shoot("loss");
  game.Tap("addFriendButton");
  game.Tap("resultScreen/chatButton");
  game.Tap("chat0");
  game.Tap("resultScreen/chatButton");
  game.Wait(0.4f);
  Shoot("chat");
  GoHomeFromResult(game);
}

INSTANTIATE_TEST_SUITE_P(In, ResultTour, testing::ValuesIn(TourLanguages()));

}  // namespace
