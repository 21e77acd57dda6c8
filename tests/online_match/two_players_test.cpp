/*
 * Runs two whole games against one real server process and compares what the players end up with.
 * The players run in lockstep, and each leaves its view of the match as JSON in its own data
 * folder; the test body reads both back once the run is over. A second scenario kills one player
 * in mid-match and checks that the stake changes hands on both sides.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "base/record.h"
#include "core/session/data_manager.h"
#include "core/session/last_match.h"
#include "support/game/lockstep.h"
#include "support/game/login_flows.h"
#include "support/game/match_flows.h"
#include "support/game/matchmaking_flows.h"
#include "support/server_process.h"
#include "support/temporary_folder.h"

namespace {

using namespace DataManager;

// What one of the two saw of the match.
struct Account {
  std::string opponent;
  std::string heard;
  std::vector<SHOT_RESULT> results;
  std::vector<int> ownGoals, opponentsGoals;
  std::int64_t coinsWon = 0;
  RECORD_FIELDS(opponent, heard, results, ownGoals, opponentsGoals, coinsWon)
};

// Real processes and real sockets.
class TwoPlayers : public testing::Test {
 protected:
  GameDriver::Options DeviceOf(const std::string& name) const {
    // The name picks both the folder and the seed, so a second driver for the same name finds the
    // first one's data, while Ann and Bob stay apart.
    return {.dataFolder = folder.Path() / name,
            .seed = std::hash<std::string>()(name),
            .serverAddress = server.Address()};
  }

  void Play(const std::string& name, Outcome outcome, std::string_view chatLine) const {
    GameDriver game(DeviceOf(name));
    ReachHomeAsNewPlayer(game, name);
    // Read before the match is entered, so that the difference taken afterwards includes the
    // stake.
    const std::int64_t coins = UIData::playerDetails.currentCoins;
    EnterMatch(game);

    // Has to exist before the first shot, or the results would fall short of turnCount below.
    const ResultLog log;
    game.WaitUntil([] { return TurnNumber() > 0; }, 40);
    game.Tap("chatButton");
    game.Tap(chatLine);
    game.WaitFor("opponentBubble/balloon");
    Account account{.opponent = game.TextOf("opponentCard/name"), .heard = game.TextOf("opponentBubble")};
    PlayMatch(game, outcome);

    account.results = log.results;
    account.ownGoals = GamePlayData::playerGoals;
    account.opponentsGoals = GamePlayData::opponentGoals;
    account.coinsWon = UIData::playerDetails.currentCoins - coins;
    EXPECT_EQ(std::ssize(log.results), LastMatch::turnCount);
    std::ofstream(folder.Path() / name / "account") << base::Encode(account);

    // Both are on new connections now, and the lobby still knows who played whom.
    game.Wait(15);  // Long enough for either to sit through an ad.
    game.Tap("resultScreen/chatButton");
    // The winner sends chat2 and the loser chat1, so each expects the other's line: the winner
    // reads "Let's be friends".
    game.Tap(outcome == Outcome::Win ? "chat2" : "chat1");
    game.WaitFor("opponentBubble/balloon");
    EXPECT_EQ(game.TextOf("opponentBubble"),
              outcome == Outcome::Win ? "Let's be friends" : "Too predictable");
  }

  Account AccountOf(const std::string& name) const {
    std::ifstream file(folder.Path() / name / "account");
    return base::FromJson<Account>(base::Json::parse(file));
  }

  TemporaryFolder folder;
  // Declared after the folder because its path is built from it; destruction runs the other way,
  // server first.
  ServerProcess server{folder.Path() / "server", ServerProcess::Time::Stepped};
};

TEST_F(TwoPlayers, FinishAMatchOverTcpAndAgreeOnIt) {
  // A fatal failure stops the test here, before it reads account files that may not have been
  // written.
  ASSERT_NO_FATAL_FAILURE(lockstep::Play(server, {[this] { Play("Ann", Outcome::Win, "chat5"); },
                                                  [this] { Play("Bob", Outcome::Lose, "chat6"); }}));
  const Account ann = AccountOf("Ann"), bob = AccountOf("Bob");
  EXPECT_EQ(ann.opponent, "Bob");
  EXPECT_EQ(bob.opponent, "Ann");
  EXPECT_EQ(ann.heard, "Well Played");
  EXPECT_EQ(bob.heard, "Good Shot");
  EXPECT_EQ(ann.results, bob.results);
  EXPECT_EQ(ann.ownGoals, bob.opponentsGoals);
  EXPECT_EQ(ann.opponentsGoals, bob.ownGoals);
  EXPECT_EQ(ann.coinsWon, 400);
  EXPECT_EQ(bob.coinsWon, -400);
}

TEST_F(TwoPlayers, OneWhoIsKilledLosesHisStakeToTheOther) {
  constexpr int kStartingCoins = 2000, kStake = 400;
  const auto reachSecondTurn = [](GameDriver& game, const std::string& name) {
    ReachHomeAsNewPlayer(game, name);
    EnterMatch(game);
    game.WaitUntil([] { return TurnNumber() == 2; }, 40);
  };
  const auto ann = [&] {
    GameDriver game(DeviceOf("Ann"));
    reachSecondTurn(game, "Ann");
    game.WaitUntilGone("pauseButton", 5);
    EXPECT_EQ(LastMatch::GameResult, 1);
    EXPECT_EQ(UIData::playerDetails.currentCoins, kStartingCoins + kStake);
  };
  // Runs in the child process of the death test below. TMPDIR has to be set before the driver is
  // built to have an effect on it.
  const auto playUntilKilled = [&] {
    // He will not get to clear up after himself.
    setenv("TMPDIR", folder.Path().c_str(), 1);
    GameDriver game(DeviceOf("Bob"));
    reachSecondTurn(game, "Bob");
    game.Wait(1);
    std::raise(SIGKILL);
  };
  const auto bob = [&] {
    // The child dies by SIGKILL and this process goes on, opening the same data folder anew: the
    // player is still Bob, with 2000 - 400 = 1600 coins.
    ASSERT_EXIT(playUntilKilled(), testing::KilledBySignal(SIGKILL), "");
    GameDriver game(DeviceOf("Bob"));
    WaitForHome(game);
    EXPECT_EQ(UIData::playerDetails.userName, "Bob");
    EXPECT_EQ(UIData::playerDetails.currentCoins, kStartingCoins - kStake);
  };
  lockstep::Play(server, {ann, bob});
}

}  // namespace
