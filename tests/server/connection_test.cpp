/*
 * Drives an in-process server with broken bytes, unreadable or borrowed parameters and a clock
 * moved by hand, then checks what it closed, answered, logged and stored. Several tests keep a
 * bystander connected, whose connection or profile must come through unchanged. Requests act for
 * the user their connection logged in as, so naming another in the parameters gains nothing.
 */
#include "support/log_capture.h"
#include "test_server.h"

namespace server {
namespace {

TEST(ServerConnection, GarbageClosesThatConnectionOnly) {
  TestServer server;
  TestClient& ann = server.InLobby("ann");
  const base::Bytes bomb = wire::EncodeFrame({{"x", base::Bytes(600'000)}}, 0);
  // A well-formed login, yet it is the first thing the raw connection sends, so its order alone
  // gets it closed.
  const base::Bytes earlyLogin =
      wire::EncodeFrame(wire::WriteRequest(wire::LoginRequest{SFSCustom::UI_ZONE}));
  const std::vector<base::Bytes> garbage{{'G', 'E', 'T', ' ', '/'},
                                         {0xc0, 0, 1, 0},
                                         {0x88, 0x7f, 0xff, 0xff, 0xff},
                                         {0x80, 0, 3, 18, 0xff, 0xff},
                                         wire::EncodeFrame({{"p", 1}}),
                                         bomb,
                                         earlyLogin};
  for (const base::Bytes& bytes : garbage) {
    const LogCapture log;
    const auto vandal = server.OpenRawConnection();
    vandal->Send(bytes);
    // The second copy comes behind bytes that already doom the connection; closing must still be
    // logged once.
    vandal->Send(bytes);
    server.Exchange();
    EXPECT_THAT(vandal->Receive(), testing::IsEmpty());
    EXPECT_TRUE(vandal->HasEnded());
    EXPECT_EQ(log.Count("Closing connection"), 1);
    // The one left is ann's. A lingering vandal would raise this count in its own round.
    EXPECT_EQ(server->ConnectionCount(), 1);
  }
  EXPECT_EQ(ann.ReadProfile().userId, "ann");
}

// A text in a request that holds no record of the kind it names is that request's fault alone: it is
// answered, changes nothing, and every other connection stays.
TEST(ServerConnection, ATextThatHoldsNoRecordIsAnsweredAndDropsNobodyElse) {
  TestServer server;
  TestClient& bob = server.AtHome("bob");
  TestClient& ann = server.AtHome("ann");
  const std::string before = base::Encode(server.Profile("ann"));
  const std::vector<std::pair<std::string, wire::Object>> unreadable{
      {"cFreeR", {{"freRO", R"({"rewardType":)"}}},
      {"cFreeR", {{"freRO", "[0]"}}},
      {"cFreeR", {}},
      {"update_user_selected_costume_info",
       {{"selected_costume_info", R"([{"genderWithPlayerType":1,"kitInfoByTypeMap":{"3":104}}])"},
        {"selected_kit", 0}}},
  };
  // A failure prints the row, since the first three rows share one operation name.
  for (std::size_t row = 0; row < unreadable.size(); ++row) {
    const auto& [operation, params] = unreadable[row];
    EXPECT_NO_THROW(ann.Ask(operation, params)) << row;
    EXPECT_EQ(bob.lostBecause, "") << row;
  }
  EXPECT_EQ(base::Encode(server.Profile("ann")), before);
}

TEST(ServerConnection, CannotActForASecondUserEvenAfterLoggingInAgain) {
  TestServer server;
  const std::string name = server.InLobby("bob").ReadProfile().userName;
  TestClient& ann = server.AtHome("ann");
  const wire::Object asBob{{"user_id", "bob"}, {"update_name", "Loser"}, {"app_version", "dev"}};
  EXPECT_EQ(ann.Ask("update_name", asBob).GetInt("ack_message"), 403);
  ann.connection->Logout();
  ann.connection->Login("");
  // Comparing the whole reply shows that the refusal carries nothing of bob's record beside the
  // code.
  EXPECT_EQ(ann.Ask("read_user_details", asBob), (wire::Object{{"ack_message", 403}}));
  EXPECT_EQ(server.Profile("bob").userName, name);
  EXPECT_NE(server.Profile("ann").userName, "Loser");

  TestClient& player = server.Connect("ann", SFSCustom::GAMEPLAY_ZONE);
  player.Send("cancel_matchmaking");
  player.Send("join_room", {{"user_id", "bob"}, {"gid", "tier1"}});
  EXPECT_EQ(server->RoomCount(), 0);
}

TEST(ServerConnection, WhatAClientSaysCannotForgeALineOfTheLog) {
  TestServer server;
  TestClient& ann = server.InLobby("ann");
  const LogCapture log;
  ann.Send("x\r\n01:02:03.004 error: \x1b[2Jforged\u202e\u0085!");
  EXPECT_EQ(log.Count("forged"), 1);
  // The name is logged in quotes with control and direction characters spelled out, so the line
  // break in it cannot start a second entry.
  EXPECT_EQ(log.Count("\"x\\r\\n01:02:03.004 error: \\x1b[2Jforged\\u202e\\u0085!\""), 1);
  for (const char* raw : {"\r", "\n", "\x1b", "\u202e", "\u0085"}) {
    // Prints a number, because the raw character would garble the test's own output.
    EXPECT_EQ(log.Count(raw), 0) << static_cast<int>(raw[0]);
  }
}

TEST(ServerConnection, ServesNobodyOutsideAZone) {
  TestServer server;
  TestClient& stranger = server.Connect("ann", "Nowhere");
  EXPECT_EQ(stranger.connection->CurrentZone(), "");
  stranger.Send("update_name", {{"update_name", "Ann"}});
  EXPECT_THAT(stranger.inbox, testing::IsEmpty());
  EXPECT_FALSE(server->FindPlayer("ann"));
}

TEST(ServerConnection, DismissesTheSilentButNotForAJumpOfTheClock) {
  using namespace std::chrono_literals;
  TestServer server;
  TestClient& silent = server.InLobby("ann");
  TestClient& alive = server.InLobby("bob");
  // One leap of two days counts as a jump of the clock, not as silence, so even the client that
  // sent nothing stays.
  server.clock.Advance(48h);
  server.Exchange();
  EXPECT_EQ(silent.lostBecause, "");

  // Here 2000 seconds pass in steps of 10. Bob speaks at every 24th step, so he is silent for 240
  // seconds at most, while ann says nothing throughout.
  for (int step = 0; step < 200; ++step) {
    server.clock.Advance(10s);
    step % 24 == 0 ? alive.Send("user_alive") : server.Exchange();
  }
  EXPECT_EQ(silent.lostBecause, "idle");
  EXPECT_EQ(alive.lostBecause, "");
}

}  // namespace
}  // namespace server
