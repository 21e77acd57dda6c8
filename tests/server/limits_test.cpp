#include "support/log_capture.h"
#include "test_server.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using testing::Le;

// A client that writes its own frames, so that it can send what the game's never would.
class RawClient {
 public:
  explicit RawClient(TestServer& server, std::string_view zone = SFSCustom::UI_ZONE, std::string address = {})
      : end(server.OpenRawConnection(std::move(address))) {
    Send(Frame(wire::HandshakeRequest{}));
    Send(Frame(wire::LoginRequest{std::string(zone)}));
    server.Exchange();
    Count("");
  }

  static base::Bytes Frame(const wire::Request& request,
                           std::size_t compressionThreshold = wire::kNeverCompress) {
    return wire::EncodeFrame(wire::WriteRequest(request), compressionThreshold);
  }
  // A request that every zone answers at once, made as long as asked with a string of padding.
  static base::Bytes Ping(std::size_t padding = 0, std::size_t compressionThreshold = wire::kNeverCompress) {
    const wire::Object params{{"user_id", "raw"}, {"padding", wire::Text{std::string(padding, 'p')}}};
    return Frame(wire::Extension{"ping", params}, compressionThreshold);
  }
  static base::Bytes Repeated(const base::Bytes& frame, int times) {
    base::Bytes frames;
    for (int time = 0; time < times; ++time) frames.insert(frames.end(), frame.begin(), frame.end());
    return frames;
  }

  void Send(base::ByteView bytes) { end->Send(bytes); }
  // How many replies named `command` have come since the last call.
  int Count(std::string_view command) {
    reader.Feed(end->Receive());
    int count = 0;
    while (const auto body = reader.Next()) {
      const auto notice = wire::ReadNotice(*body);
      if (const auto* disconnected = notice ? std::get_if<wire::Disconnected>(&*notice) : nullptr) {
        dismissedFor = disconnected->reason;
      }
      const auto* extension = notice ? std::get_if<wire::Extension>(&*notice) : nullptr;
      count += extension && extension->command == command;
    }
    return count;
  }
  bool HasEnded() {
    Count("");
    return end->HasEnded();
  }

  std::optional<wire::Disconnected::Reason> dismissedFor;

 private:
  std::unique_ptr<wire::Transport> end;
  wire::FrameReader reader;
};

TEST(ServerLimits, AFloodWaitsItsTurnWhileOthersAreAnsweredInTheSameTick) {
  TestServer server;
  const Limits limits = server->Settings().limits;
  RawClient flooder(server), other(server);
  flooder.Send(RawClient::Repeated(RawClient::Ping(), 200));
  other.Send(RawClient::Ping());
  server.Step();
  EXPECT_EQ(other.Count("ping"), 1);
  EXPECT_EQ(flooder.Count("ping"), limits.workPerTick);

  // A burst is only put off: every request of it is answered, in turn.
  server.Exchange();
  EXPECT_EQ(flooder.Count("ping"), 200 - limits.workPerTick);
  EXPECT_FALSE(flooder.HasEnded());
}

TEST(ServerLimits, AConnectionThatKeepsSendingMoreThanItMayIsDismissed) {
  TestServer server;
  const Limits limits = server->Settings().limits;
  RawClient flooder(server), burst(server), other(server);
  burst.Send(RawClient::Repeated(RawClient::Ping(), 40));
  int othersAnswers = 0;
  for (int step = 0; step < 80 && !flooder.HasEnded(); ++step) {
    flooder.Send(RawClient::Repeated(RawClient::Ping(), 2 * limits.workPerTick));
    other.Send(RawClient::Ping());
    server.clock.Advance(50ms);
    server.Step();
    othersAnswers += other.Count("ping");
    EXPECT_EQ(othersAnswers, step + 1);
  }
  EXPECT_TRUE(flooder.HasEnded());
  EXPECT_EQ(flooder.dismissedFor, wire::Disconnected::kKick);
  EXPECT_FALSE(burst.HasEnded());
  EXPECT_FALSE(other.HasEnded());

  // One that sends more at once than it may hold is closed at once.
  const LogCapture log;
  RawClient greedy(server);
  const int pings = limits.mostWaitingBytes / std::ssize(RawClient::Ping()) + 1;
  greedy.Send(RawClient::Repeated(RawClient::Ping(), pings));
  server.Exchange();
  EXPECT_TRUE(greedy.HasEnded());
  EXPECT_EQ(log.Count("Closing connection"), 1);
}

TEST(ServerLimits, AClientThatIsOnlyRefusedIsDismissedAndWritesLittleToTheLog) {
  TestServer server;
  const Limits limits = server->Settings().limits;
  const LogCapture log;
  const base::Bytes refused = RawClient::Frame(wire::Extension{"no_such_operation", {{"user_id", "raw"}}});
  // Ten seconds of a client that keeps eight refused requests in flight and comes back whenever it is
  // dismissed, beside one that is refused as often as it is answered.
  RawClient other(server);
  std::optional<RawClient> flooder;
  int connections = 0, othersAnswers = 0;
  constexpr int kSteps = 500;
  for (int step = 0; step < kSteps; ++step) {
    if (!flooder || flooder->HasEnded()) {
      if (flooder) EXPECT_EQ(flooder->dismissedFor, wire::Disconnected::kKick);
      flooder.emplace(server, SFSCustom::UI_ZONE, "203.0.113.9");
      ++connections;
    }
    flooder->Send(RawClient::Repeated(refused, limits.workPerTick));
    other.Send(RawClient::Ping());
    other.Send(refused);
    server.clock.Advance(20ms);
    server.Step();
    othersAnswers += other.Count("ping");
  }
  EXPECT_EQ(othersAnswers, kSteps);
  EXPECT_FALSE(other.HasEnded());
  EXPECT_GT(connections, 10);
  // Each source may write its lines at once and one more every so often; what is left out is counted.
  const int linesEach = limits.logLinesAtOnce + static_cast<int>(10 / limits.logLineSeconds) + 1;
  EXPECT_THAT(log.Count(""), Le(2 * linesEach));
  EXPECT_TRUE(log.Contains("left out"));
}

TEST(ServerLimits, AFrameThatInflatesTooFarOrHoldsTooManyValuesClosesItsConnection) {
  TestServer server;
  const Limits limits = server->Settings().limits;
  const auto values = [](int count) {
    return RawClient::Frame(wire::Extension{"ping", {{"many", wire::Array(count)}}});
  };
  struct Case {
    const char* what;
    base::Bytes frame;
    bool closes;
  };
  const std::vector<Case> cases{
      // 608 bytes that inflate to 455 kB.
      {"bomb", RawClient::Frame(wire::Extension{"ping", {{"x", base::Bytes(455'000)}}}, 0), true},
      {"just too big", RawClient::Ping(limits.largestRequest, 0), true},
      {"largest", RawClient::Ping(limits.largestRequest - 100, 0), false},
      {"too many values", values(limits.mostValues), true},
      {"many values", values(limits.mostValues - 20), false},
  };
  for (const auto& [what, frame, closes] : cases) {
    SCOPED_TRACE(what);
    const LogCapture log;
    RawClient client(server);
    client.Send(frame);
    server.Exchange();
    EXPECT_EQ(client.HasEnded(), closes);
    EXPECT_EQ(log.Count("Closing connection"), closes ? 1 : 0);
  }
}

TEST(ServerLimits, AConnectionIsChargedForWhatItsFramesInflateTo) {
  TestServer server;
  const Limits limits = server->Settings().limits;
  RawClient bomber(server), other(server);
  // Each a few hundred bytes on the wire; together more than a megabyte to inflate.
  const base::Bytes large = RawClient::Ping(limits.largestRequest - 100, 0);
  ASSERT_LT(large.size(), 1000u);
  bomber.Send(RawClient::Repeated(large, 20));
  const int ticksPerLargeFrame = limits.largestRequest / limits.bytesPerWorkUnit / limits.workPerTick;
  int answered = 0;
  for (int tick = 1; tick <= 10 * ticksPerLargeFrame; ++tick) {
    other.Send(RawClient::Ping());
    server.Step();
    EXPECT_EQ(other.Count("ping"), 1);
    answered += bomber.Count("ping");
    EXPECT_THAT(answered, Le(1 + tick / ticksPerLargeFrame)) << tick;
  }
  for (int tick = 0; tick < 20 * ticksPerLargeFrame; ++tick) server.Step();
  EXPECT_EQ(answered + bomber.Count("ping"), 20);
}

// A request that reads the records of many players, such as the list of two hundred friends, costs as many
// requests: a client that keeps asking for it waits its turn, and the others are answered in the same tick.
TEST(ServerLimits, AConnectionIsChargedForThePlayersThatItsRequestsRead) {
  constexpr int kFriends = 200;
  TestServer server;
  const Limits limits = server->Settings().limits;
  for (int other = 0; other < kFriends; ++other) {
    server->EditPlayer(fmt::format("friend-{}", other), [](Player&) {});
    server->EditPlayer("raw",
                       [&](Player& player) { player.friends.push_back(fmt::format("friend-{}", other)); });
  }
  RawClient reader(server), other(server);
  const base::Bytes friends = RawClient::Frame(wire::Extension{
      "update_data", {{"user_id", "raw"}, {"database_operation_type", "update_fb_friends_and_get_latest"}}});
  reader.Send(RawClient::Repeated(friends, 10));
  const int ticksPerRequest = kFriends / limits.recordsPerWorkUnit / limits.workPerTick;
  ASSERT_GT(ticksPerRequest, 1);
  int answered = 0;
  for (int tick = 1; tick <= 5 * ticksPerRequest; ++tick) {
    other.Send(RawClient::Ping());
    server.Step();
    EXPECT_EQ(other.Count("ping"), 1);
    answered += reader.Count("update_fb_friends_and_get_latest");
    EXPECT_THAT(answered, Le(1 + tick / ticksPerRequest)) << tick;
  }
  for (int tick = 0; tick < 10 * ticksPerRequest; ++tick) server.Step();
  EXPECT_EQ(answered + reader.Count("update_fb_friends_and_get_latest"), 10);
  EXPECT_FALSE(reader.HasEnded());
}

// Many connections from one address share its budget, so opening more of them makes a flood no faster; the
// others are answered in the same tick. The machine's own address is shared by its games and has none.
TEST(ServerLimits, TheConnectionsOfOneAddressShareItsBudget) {
  constexpr int kConnections = 16;
  for (const std::string address : {"203.0.113.7", "127.0.0.1"}) {
    SCOPED_TRACE(address);
    TestServer server;
    const Limits limits = server->Settings().limits;
    ASSERT_LT(limits.workPerAddress, kConnections * limits.workPerTick);
    std::list<RawClient> crowd;
    for (int connection = 0; connection < kConnections; ++connection)
      crowd.emplace_back(server, SFSCustom::UI_ZONE, address);
    RawClient other(server, SFSCustom::UI_ZONE, "198.51.100.1");
    for (RawClient& client : crowd) client.Send(RawClient::Repeated(RawClient::Ping(), limits.workPerTick));
    other.Send(RawClient::Ping());
    server.Step();
    EXPECT_EQ(other.Count("ping"), 1);
    const auto answered = [&] {
      int count = 0;
      for (RawClient& client : crowd) count += client.Count("ping");
      return count;
    };
    const int atOnce =
        address.starts_with("127.") ? kConnections * limits.workPerTick : limits.workPerAddress;
    EXPECT_EQ(answered(), atOnce);
    // Every one of them is answered in turn.
    server.Exchange();
    EXPECT_EQ(answered(), kConnections * limits.workPerTick - atOnce);
    EXPECT_FALSE(std::ranges::any_of(crowd, &RawClient::HasEnded));
  }
}

// A client that opens connections and leaves them, in the game zone where none is ever shed, holds only so
// many from one address: the rest are closed as they come, and one that goes makes room for another.
TEST(ServerLimits, AnAddressHoldsOnlySoManyConnections) {
  TestServer server;
  const int most = server->Settings().limits.mostConnectionsPerAddress;
  for (const std::string address : {"203.0.113.7", "127.0.0.1"}) {
    SCOPED_TRACE(address);
    std::list<RawClient> crowd;
    for (int connection = 0; connection < most + 8; ++connection)
      crowd.emplace_back(server, SFSCustom::GAMEPLAY_ZONE, address);
    const auto open = [&] { return std::ranges::count_if(crowd, std::not_fn(&RawClient::HasEnded)); };
    EXPECT_EQ(open(), address.starts_with("127.") ? most + 8 : most);

    RawClient other(server, SFSCustom::UI_ZONE, "198.51.100.1");
    other.Send(RawClient::Ping());
    server.Step();
    EXPECT_EQ(other.Count("ping"), 1);

    crowd.erase(std::ranges::find_if(crowd, std::not_fn(&RawClient::HasEnded)));
    server.Step();
    EXPECT_FALSE(crowd.emplace_back(server, SFSCustom::GAMEPLAY_ZONE, address).HasEnded());
  }
}

TEST(ServerLimits, WhatConnectionsHoldIsBoundedEachAndAllTogetherAndGivenBack) {
  Config config;
  config.limits.mostWaitingBytesInAll = 1 << 20;
  TestServer server(config);
  const Limits& limits = server->Settings().limits;
  TestClient& ann = server.InLobby("ann");
  const base::Bytes large = RawClient::Ping(limits.largestRequest - 100);
  const base::Bytes half(large.begin(), large.begin() + std::ssize(large) / 2);

  std::list<RawClient> stallers;
  for (int staller = 0; staller < 50; ++staller) {
    stallers.emplace_back(server).Send(half);
    server.Step();
    EXPECT_THAT(server->WaitingBytes(), Le(limits.mostWaitingBytesInAll));
  }
  const auto closed = std::ranges::count_if(stallers, &RawClient::HasEnded);
  EXPECT_GE(closed, 50 - limits.mostWaitingBytesInAll / std::ssize(half));
  EXPECT_LT(closed, 50);

  // In a zone as outside, a frame that does not end is dismissed long before the idle are.
  server.clock.Advance(std::chrono::duration<double>(limits.longestPartialFrameSeconds / 2));
  ann.Send("ping");
  server.Wait(limits.longestPartialFrameSeconds);
  EXPECT_TRUE(std::ranges::all_of(stallers, &RawClient::HasEnded));
  EXPECT_THAT(server->WaitingBytes(), Le(4096));
  EXPECT_EQ(ann.lostBecause, "");
  EXPECT_EQ(server->ConnectionCount(), 1);
}

TEST(ServerLimits, AnAddressMayStartOnlySoManyNewPlayers) {
  TestServer server;
  const Limits limits = server->Settings().limits;
  const auto ack = [&](const std::string& userId, const std::string& address) {
    return server.InLobby(userId, address)
        .Ask("read_user_details", {{"app_version", "dev"}})
        .GetInt("ack_message");
  };
  server.InLobby("old").ReadProfile();
  for (int player = 0; player < limits.newIdsAtOnce; ++player) {
    EXPECT_EQ(ack(fmt::format("new-{}", player), "198.51.100.7"), 200);
  }
  {
    const LogCapture log;
    EXPECT_EQ(ack("one-too-many", "198.51.100.7"), 403);
    EXPECT_TRUE(log.Contains("198.51.100.7"));
  }
  EXPECT_FALSE(server->FindPlayer("one-too-many"));
  // Known players still come from there, and new ones from elsewhere.
  EXPECT_EQ(ack("old", "198.51.100.7"), 200);
  EXPECT_EQ(ack("neighbour", "198.51.100.8"), 200);

  server.Wait(limits.newIdSeconds + 1);
  EXPECT_EQ(ack("one-too-many", "198.51.100.7"), 200);
  EXPECT_EQ(ack("two-too-many", "198.51.100.7"), 403);
}

}  // namespace
}  // namespace server
