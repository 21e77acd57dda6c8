#include <gtest/gtest.h>

#include <fstream>

#include "base/record.h"
#include "core/session/data_manager.h"
#include "progression/leaderboard/leaderboard_scroll_manager.h"
#include "support/game/lockstep.h"
#include "support/game/login_flows.h"
#include "support/game/match_flows.h"
#include "support/game/matchmaking_flows.h"
#include "support/server_process.h"
#include "support/temporary_folder.h"

namespace {

namespace UIData = DataManager::UIData;

// What one of the two saw on the daily board after their match.
struct Sighting {
  std::string userId;
  std::int64_t rank = 0;
  std::int64_t players = 0;
  int xp = 0;
  std::vector<std::string> rows;  // The user ids of the list, in order.
  RECORD_FIELDS(userId, rank, players, xp, rows)
};

// Two games on one football-server, each in its own process, over real sockets.
class BoardsOverTcp : public testing::Test {
 protected:
  void PlayAndLook(const std::string& name, Outcome outcome) const {
    GameDriver game({.dataFolder = folder.Path() / name,
                     .seed = std::hash<std::string>()(name),
                     .serverAddress = server.Address()});
    ReachHomeAsNewPlayer(game, name);
    EnterMatch(game);
    PlayMatch(game, outcome);
    game.Wait(15);  // Long enough for either to sit through an ad.
    game.Tap("homeButton");
    game.Tap("tabLeaderboard", 40);
    game.WaitFor(fmt::format("leaderboardList/{}", UIData::user_id), 40);
    const auto& board = *UIData::dailyLeaderboard;
    Sighting seen{.userId = UIData::user_id,
                  .rank = board.UserRank,
                  .players = board.NumberOfPlayers,
                  .xp = board.UserCurrentXP};
    for (const auto& row : engine::Find<Leaderboard::LeaderboardScrollManager>()->Rows())
      seen.rows.push_back(row->Details().userId);
    std::ofstream(folder.Path() / name / "sighting") << base::Encode(seen);
  }

  Sighting SightingOf(const std::string& name) const {
    std::ifstream file(folder.Path() / name / "sighting");
    return base::FromJson<Sighting>(base::Json::parse(file));
  }

  TemporaryFolder folder;
  ServerProcess server{folder.Path() / "server", ServerProcess::Time::Stepped};
};

TEST_F(BoardsOverTcp, BothPlayersOfAMatchRankAmongTheBots) {
  ASSERT_NO_FATAL_FAILURE(lockstep::Play(
      server, {[this] { PlayAndLook("Ann", Outcome::Win); }, [this] { PlayAndLook("Bob", Outcome::Lose); }}));
  const Sighting ann = SightingOf("Ann"), bob = SightingOf("Bob");
  for (const Sighting* seen : {&ann, &bob}) {
    SCOPED_TRACE(seen->userId);
    EXPECT_GT(seen->players, 2);
    EXPECT_GE(seen->rank, 1);
    EXPECT_LE(seen->rank, seen->players);
    // Both of them stand on the board with the bots, each at the rank the server gives.
    ASSERT_GE(std::ssize(seen->rows), seen->rank);
    EXPECT_EQ(seen->rows[seen->rank - 1], seen->userId);
    EXPECT_NE(std::ranges::find(seen->rows, ann.userId), seen->rows.end());
    EXPECT_NE(std::ranges::find(seen->rows, bob.userId), seen->rows.end());
  }
  // The winner earned more, and stands higher.
  EXPECT_GT(ann.xp, bob.xp);
  EXPECT_LT(ann.rank, bob.rank);
}

}  // namespace
