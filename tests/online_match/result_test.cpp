#include <gmock/gmock.h>

#include "core/session/data_manager.h"
#include "support/game/logged_events.h"
#include "support/game/login_flows.h"
#include "support/game/match_flows.h"
#include "support/game/matchmaking_flows.h"
#include "support/game/result_flows.h"
#include "support/temporary_folder.h"

namespace {

using namespace DataManager;
using testing::ElementsAre;
using testing::HasSubstr;

void PlayToResult(GameDriver& game, Outcome outcome, const std::function<void(server::Player&)>& edit = {}) {
  ReachHome(game, edit);
  EnterMatch(game);
  PlayMatch(game, outcome);
  WaitForResult(game);
}

TEST(ResultTour, AWinALevelUpAndALoss) {
  GameDriver game;
  PlayToResult(game, Outcome::Win);
  game.Wait(1.6f);
  game.Screenshot("result_paying_out");
  WatchRewards(game);
  game.Screenshot("result_win");
  game.Tap("getMoreButton");
  game.Wait(0.05f);
  game.Screenshot("result_gauge_stopped");
  game.WaitFor("FullScreenAd");
  game.Wait(5.5f);
  game.Tap("FullScreenAd/Close");
  game.Wait(0.6f);
  game.Screenshot("result_bonus");
  WaitForHome(game);

  EnterMatch(game);
  PlayMatch(game, Outcome::Win);
  WaitForResult(game);
  game.Wait(2.4f);
  game.Screenshot("result_level_up");
  WatchRewards(game);
  game.Tap("playAgainButton");

  WaitForMatch(game);
  PlayMatch(game, Outcome::Lose);
  WatchRewards(game);
  game.Screenshot("result_loss");
  game.Tap("addFriendButton");
  game.Tap("resultScreen/chatButton");
  game.Tap("chat0");
  game.Tap("resultScreen/chatButton");
  game.Wait(0.4f);
  game.Screenshot("result_chat");
  GoHomeFromResult(game);
}

}  // namespace
