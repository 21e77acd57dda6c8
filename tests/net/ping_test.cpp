/*
 * Drives the ping cycle of a match by hand and records what it reports about the two players and
 * the server. The fixture logs in, swaps in a connection to the gameplay zone, marks the match
 * scene as active and only then listens. Replies are passed straight to PingReceived, so the tests
 * alone decide when one is late or absent.
 */
#include "net/connection/ping.h"

#include <gmock/gmock.h>

#include "core/records/protocol/match_protocol.h"
#include "core/records/protocol/sfs_custom.h"
#include "core/scenes/game_scene_manager.h"
#include "net/connection/smart_fox_connection.h"
#include "support/game/login_flows.h"

namespace {

using namespace NetworkConstants;
using enum PING_STATUS;

// The test hands the replies over itself, as the match client does.
class MatchPing : public testing::Test, public base::Tracked {
 protected:
  MatchPing() {
    ReachHome(game);
    const auto client = SmartFoxConnection::Open(SFSCustom::GAMEPLAY_ZONE);
    // The new client is not yet the session's own, so its events are processed here at each poll;
    // the comma expression then returns whether it is connected.
    game.WaitUntil([&] { return client->ProcessEvents(), client->IsConnected(); });
    client->Login("");
    SmartFoxConnection::SetConnection(client);
    GameSceneManager::Instance()->ActiveScene = GameSceneManager::Scenes::GAME_PLAY;
    Ping::Instance()->playerConnected.Add(this, [this](bool is) { heard += is ? "me+ " : "me- "; });
    Ping::Instance()->opponentConnected.Add(this, [this](bool is) { heard += is ? "him+ " : "him- "; });
    before = game.Server().CountRequests(PING);
  }

  static void Reply(PING_STATUS player, PING_STATUS opponent) {
    Ping::Instance()->PingReceived(
        {{PING_STATE_PLAYER, static_cast<int>(player)}, {PING_STATE_OPPONENT, static_cast<int>(opponent)}});
  }
  int Sent() { return game.Server().CountRequests(PING) - before; }

  GameDriver game;
  std::string heard;
  int before = 0;
};

TEST_F(MatchPing, ReportsBothPlayersAndAMissedReplyUntilItIsEnded) {
  EXPECT_EQ(before, 1);
  Ping::Instance()->StartPing();
  game.Wait(2.1f);
  // A minimised opponent is reported as gone, and the opponent is reported before the player.
  Reply(PLAYER_CONNECTED, OPPONENT_MINIMISED);
  EXPECT_EQ(std::exchange(heard, ""), "him- me+ ");

  game.Wait(4.1f);
  EXPECT_EQ(std::exchange(heard, ""), "me- ");
  // IDLE says nothing about the player, so only the opponent is heard. The 3.9 seconds that follow
  // stay just under the limit for a missed reply.
  Reply(IDLE, OPPONENT_CONNECTED);  // Late: it replaces the new cycle.
  game.Wait(3.9f);
  EXPECT_EQ(std::exchange(heard, ""), "him+ ");
  EXPECT_EQ(Sent(), 3);

  Ping::Instance()->EndPing();
  // After the end even a reply that arrives is ignored, and no ping goes out.
  Reply(PLAYER_CONNECTED, OPPONENT_CONNECTED);
  game.Wait(10);
  EXPECT_EQ(heard, "");
  EXPECT_EQ(Sent(), 3);
}

TEST_F(MatchPing, OnlyTwentySecondsWithoutAReplyAreASilentServer) {
  int silences = 0;
  Ping::Instance()->serverSilent.Add(this, [&] { ++silences; });
  Ping::Instance()->StartPing();
  // These 36 seconds are longer than the limit of 20, but a reply every 9 seconds starts the count
  // afresh.
  for (int late = 0; late < 4; ++late) {
    game.Wait(9);
    Reply(PLAYER_CONNECTED, OPPONENT_CONNECTED);
  }
  game.Wait(19.5f);
  EXPECT_EQ(silences, 0);
  game.Wait(1);
  EXPECT_EQ(silences, 1);
  // The silence is reported once and not again for each further 20 seconds.
  game.Wait(30);
  EXPECT_EQ(silences, 1);
}

}  // namespace
