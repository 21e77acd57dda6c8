#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QElapsedTimer>
#include <QtCore/QProcess>
#include <QtCore/QThread>
#include <atomic>
#include <list>
#include <thread>

#include "base/qt_strings.h"
#include "base/random.h"
#include "base/text.h"
#include "core/records/byte_converter.h"
#include "core/records/protocol/sfs_custom.h"
#include "core/records/user_details.h"
#include "support/temporary_folder.h"
#include "wire/client.h"

namespace {

using testing::HasSubstr;

constexpr int kPatienceMs = 30'000;

base::Bytes Frame(const wire::Request& request, std::size_t compressionThreshold = wire::kNeverCompress) {
  return wire::EncodeFrame(wire::WriteRequest(request), compressionThreshold);
}

// football-server as a process, reached over real sockets.
class ServerProgram : public testing::Test, public base::Tracked {
 protected:
  void Launch(QProcess& process, const base::Path& data, int port) {
    if (fileLimit > 0) {
      process.setChildProcessModifier([limit = rlim_t(fileLimit)] {
        const rlimit files{limit, limit};
        setrlimit(RLIMIT_NOFILE, &files);
      });
      // In a sanitized build, the check of a dynamic type reads memory through a pipe, which it cannot open
      // while the server has no descriptors left, and then reports the type as wrong.
      const base::Path suppressions = tools.Path() / "sanitizer_suppressions";
      base::WriteFile(suppressions, "vptr:*\n");
      QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
      environment.insert("UBSAN_OPTIONS", base::ToQString("suppressions=" + suppressions.native()));
      process.setProcessEnvironment(environment);
    }
    process.start(base::ToQString((base::ProgramFolder() / "football-server").native()),
                  {"--port", QString::number(port), "--data-dir", base::ToQString(data.native())});
  }

  void Start() {
    Launch(server, folder.Path(), 0);
    ASSERT_TRUE(server.waitForReadyRead(kPatienceMs));
    const std::string line = server.readLine().trimmed().toStdString();
    ASSERT_THAT(line, HasSubstr("listening on 127.0.0.1:"));
    address = {"127.0.0.1", base::ParseNumber<std::uint16_t>(base::Split(line, ':').back()).value()};
  }

  static bool RunUntil(const std::function<bool()>& done, int patienceMs = kPatienceMs) {
    for (const QDeadlineTimer limit(patienceMs); !limit.hasExpired(); QThread::msleep(1)) {
      QCoreApplication::processEvents();
      if (done()) return true;
    }
    return false;
  }

  // On a connection of its own. Nothing when no reply comes within the patience.
  std::optional<wire::Object> TryAsking(const std::string& command, wire::Object params,
                                        int patienceMs = kPatienceMs) {
    std::optional<wire::Object> reply;
    const auto client = wire::Client::Connect(wire::ConnectOverTcp(address), SFSCustom::UI_ZONE);
    client->onConnection.Add(this, [&] { client->Login(""); });
    client->onLogin.Add(this, [&] { client->Send(command, params.Put("user_id", "ann")); });
    client->onExtensionResponse.Add(this, [&](const wire::Extension& message) { reply = message.params; });
    RunUntil(
        [&] {
          client->ProcessEvents();
          return reply.has_value();
        },
        patienceMs);
    return reply;
  }
  wire::Object Ask(const std::string& command, wire::Object params) {
    return TryAsking(command, std::move(params)).value();
  }

  // The milliseconds that each of so many pings takes on one connection, one after the other.
  std::vector<double> TimePings(wire::Client& client, int count) {
    std::vector<double> times;
    int replies = 0;
    client.onExtensionResponse.Add(this, [&] { ++replies; });
    for (int ping = 0; ping < count; ++ping) {
      const auto sent = std::chrono::steady_clock::now();
      client.Send("ping", {});
      if (!RunUntil([&] {
            client.ProcessEvents();
            return replies > ping;
          }))
        break;
      times.push_back(
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - sent).count());
    }
    client.onExtensionResponse.RemoveAll(this);
    return times;
  }

  // Logged in to the zone, or nothing when that fails within the patience.
  std::shared_ptr<wire::Client> LogIn(const std::string& zone, int patienceMs) {
    const auto client = wire::Client::Connect(wire::ConnectOverTcp(address), zone);
    client->onConnection.Add(this, [&] { client->Login(""); });
    const bool done = RunUntil(
        [&] {
          client->ProcessEvents();
          return client->CurrentZone() == zone || client->IsClosed();
        },
        patienceMs);
    if (!done || client->IsClosed()) return nullptr;
    return client;
  }

  std::string StoredName() {
    const wire::Object reply = Ask("read_user_details", {{"app_version", SFSCustom::APP_VERSION}});
    return ByteConverter::DecompressByteArrayToObject<UserDetails>(reply.GetBytes("json")).userName;
  }

  void TearDown() override {
    server.kill();
    server.waitForFinished();
  }

  // The server's limit on open files, when it is to have one.
  int fileLimit = 0;
  int argumentCount = 0;
  QCoreApplication application{argumentCount, nullptr};
  TemporaryFolder folder, tools;
  QProcess server;
  wire::Address address;
};

// Sends one frame again and again from a thread of its own, as fast as the server takes it, and opens a new
// connection whenever the server closes one. It reads, and throws away, what it is sent.
class Attacker {
 public:
  Attacker(const wire::Address& address, base::Bytes frame)
      : thread([this, port = address.port, frame = std::move(frame)] { Run(port, frame); }) {}
  ~Attacker() {
    stop = true;
    thread.join();
  }

  int Connections() const { return connections; }

 private:
  static constexpr int kMostConnections = 5000;
  static constexpr int kMostFramesEach = 200'000;

  void Run(std::uint16_t port, const base::Bytes& frame) {
    base::Bytes greeting = Frame(wire::HandshakeRequest{});
    const base::Bytes login = Frame(wire::LoginRequest{SFSCustom::UI_ZONE});
    greeting.insert(greeting.end(), login.begin(), login.end());
    for (; connections < kMostConnections && !stop; ++connections) {
      const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
      sockaddr_in server{
          .sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
      if (connect(socket, reinterpret_cast<sockaddr*>(&server), sizeof server) == 0 &&
          send(socket, greeting.data(), greeting.size(), MSG_NOSIGNAL) == std::ssize(greeting)) {
        Flood(socket, frame);
      }
      close(socket);
    }
  }

  void Flood(int socket, const base::Bytes& frame) {
    std::array<char, 1 << 16> unread;
    std::size_t offset = 0;
    for (int frames = 0; frames < kMostFramesEach && !stop;) {
      const ssize_t sent =
          send(socket, frame.data() + offset, frame.size() - offset, MSG_NOSIGNAL | MSG_DONTWAIT);
      if (sent < 0 && errno != EAGAIN) return;
      if (sent > 0 && (offset += sent) == frame.size()) {
        offset = 0;
        ++frames;
      }
      const ssize_t read = recv(socket, unread.data(), unread.size(), MSG_DONTWAIT);
      if (read == 0 || (read < 0 && errno != EAGAIN)) return;
      if (sent < 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
  }

  std::atomic<bool> stop = false;
  std::atomic<int> connections = 0;
  std::thread thread;
};

TEST_F(ServerProgram, KeepsWhatItAcknowledgedThroughAKillAndStopsCleanlyWhenAsked) {
  ASSERT_NO_FATAL_FAILURE(Start());
  Ask("update_name", {{"update_name", "Annie"}});
  server.kill();
  server.waitForFinished();

  ASSERT_NO_FATAL_FAILURE(Start());
  const auto vandal = wire::ConnectOverTcp(address);
  // More than the server reads at once, so the garbage behind it shows that it goes on reading.
  vandal->Send(
      wire::EncodeFrame(wire::WriteRequest(wire::Extension{"chatter", {{"x", base::Bytes(200'000)}}})));
  vandal->Send(base::AsBytes("GET / HTTP/1.1"));
  EXPECT_TRUE(RunUntil([&] { return vandal->HasEnded(); }));
  EXPECT_EQ(StoredName(), "Annie");

  server.terminate();
  ASSERT_TRUE(server.waitForFinished(kPatienceMs));
  EXPECT_EQ(server.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(server.exitCode(), 0);
}

TEST_F(ServerProgram, AReplayedClaimPaysNothingEvenAfterAKill) {
  ASSERT_NO_FATAL_FAILURE(Start());
  const auto coins = [&] {
    const wire::Object reply = Ask("read_user_details", {{"app_version", SFSCustom::APP_VERSION}});
    return ByteConverter::DecompressByteArrayToObject<UserDetails>(reply.GetBytes("json")).currentCoins;
  };
  const std::int64_t before = coins();
  const wire::Object claim{{"season_claim_type", 0}, {"season_claim_level", 0}, {"irasfp", false}};
  EXPECT_EQ(Ask("claim_season_reward", claim).GetInt("ack_message"), 200);
  const std::int64_t paid = coins();
  EXPECT_GT(paid, before);
  EXPECT_EQ(Ask("claim_season_reward", claim).GetInt("ack_message"), 400);
  server.kill();
  server.waitForFinished();

  ASSERT_NO_FATAL_FAILURE(Start());
  EXPECT_EQ(Ask("claim_season_reward", claim).GetInt("ack_message"), 400);
  EXPECT_EQ(coins(), paid);
}

TEST_F(ServerProgram, LosesNoAcknowledgedChangeWhenKilledInTheMiddleOfAStreamOfThem) {
  constexpr int kInFlight = 4;
  base::Random random(1);
  int sent = 0;
  ASSERT_NO_FATAL_FAILURE(Start());
  for (int kills = 0; kills < 10; ++kills) {
    const int before = sent;
    int acknowledged = sent;
    const auto client = wire::Client::Connect(wire::ConnectOverTcp(address), SFSCustom::UI_ZONE);
    const auto rename = [&] {
      client->Send("update_name", {{"user_id", "ann"}, {"update_name", fmt::format("Ann{}", ++sent)}});
    };
    client->onConnection.Add(this, [&] { client->Login(""); });
    client->onLogin.Add(this, [&] {
      while (sent < before + kInFlight) rename();
    });
    client->onExtensionResponse.Add(this, [&] {
      ++acknowledged;
      rename();
    });
    ASSERT_TRUE(RunUntil([&, enough = before + random.Range(1, 30)] {
      client->ProcessEvents();
      return acknowledged >= enough;
    }));
    QCoreApplication::processEvents();
    QThread::usleep(random.Range(0, 2000));
    server.kill();
    server.waitForFinished();

    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_THAT(base::ParseNumber<int>(StoredName().substr(3)),
                testing::Optional(testing::AllOf(testing::Ge(acknowledged), testing::Le(sent))));
  }
}

TEST_F(ServerProgram, SaysSoWhenItsPortIsInUse) {
  ASSERT_NO_FATAL_FAILURE(Start());
  const TemporaryFolder otherFolder;
  QProcess second;
  Launch(second, otherFolder.Path(), address.port);
  ASSERT_TRUE(second.waitForFinished(kPatienceMs));
  EXPECT_EQ(second.exitCode(), 1);
  EXPECT_THAT(second.readAllStandardError().toStdString(), HasSubstr("already in use"));
}

TEST_F(ServerProgram, ServesNewPlayersWhenItHasNoDescriptorsLeft) {
  fileLimit = 64;
  ASSERT_NO_FATAL_FAILURE(Start());
  // Idle connections outside a zone, more than the server has descriptors for.
  std::vector<std::unique_ptr<wire::Transport>> idle;
  for (int connection = 0; connection < fileLimit; ++connection)
    idle.push_back(wire::ConnectOverTcp(address));
  RunUntil([] { return false; }, 2500);
  EXPECT_EQ(StoredName().substr(0, 5), "Guest");

  // Players at play are never shed, so with enough of them the server has to wait for descriptors.
  std::vector<std::shared_ptr<wire::Client>> players;
  const QElapsedTimer filling = [] {
    QElapsedTimer timer;
    timer.start();
    return timer;
  }();
  while (std::ssize(players) < fileLimit) {
    // Long enough for the idle connections that it accepted last to have been quiet long enough.
    auto player = LogIn(SFSCustom::GAMEPLAY_ZONE, 5000);
    if (!player) break;
    players.push_back(std::move(player));
  }
  ASSERT_LT(std::ssize(players), fileLimit);
  EXPECT_GT(std::ssize(players), fileLimit / 2);
  EXPECT_TRUE(std::ranges::all_of(idle, &wire::Transport::HasEnded));
  const std::string log = server.readAllStandardError().toStdString();
  // It waits a second between attempts, rather than trying again and again.
  const auto lines = base::Split(log, '\n');
  const auto failures = std::ranges::count_if(
      lines, [](std::string_view line) { return line.find("Cannot accept a connection") != line.npos; });
  EXPECT_THAT(failures, testing::AllOf(testing::Ge(1), testing::Le(5 + 2 * filling.elapsed() / 1000))) << log;

  players.resize(players.size() - 4);
  EXPECT_EQ(StoredName().substr(0, 5), "Guest");
  for (const auto& player : players) {
    player->ProcessEvents();
    EXPECT_EQ(player->CurrentZone(), SFSCustom::GAMEPLAY_ZONE);
  }
}

TEST_F(ServerProgram, OthersAreAnsweredAsSoonAsEverWhileSomeSendBombsAndFloods) {
  ASSERT_NO_FATAL_FAILURE(Start());
  const auto client = LogIn(SFSCustom::UI_ZONE, kPatienceMs);
  ASSERT_TRUE(client);
  const auto median = [](std::vector<double> times) {
    if (times.empty()) return std::numeric_limits<double>::infinity();
    std::ranges::nth_element(times, times.begin() + std::ssize(times) / 2);
    return times[times.size() / 2];
  };
  const double usual = median(TimePings(*client, 40));

  const auto ping = [](std::size_t padding, std::size_t compressionThreshold) {
    return Frame(wire::Extension{"ping", {{"x", wire::Text{std::string(padding, 'x')}}}},
                 compressionThreshold);
  };
  // A few hundred bytes that inflate to 455 kB; one that inflates to as much as is allowed; and many small.
  std::list<Attacker> attackers;
  for (const base::Bytes& frame : {ping(455'000, 0), ping(60'000, 0), ping(0, wire::kNeverCompress)}) {
    attackers.emplace_back(address, frame);
  }
  RunUntil(
      [&] {
        client->ProcessEvents();
        return false;
      },
      500);
  const double attacked = median(TimePings(*client, 200));
  EXPECT_THAT(attacked, testing::Le(5 * usual + 20)) << "usually " << usual << " ms";
  for (const Attacker& attacker : attackers) EXPECT_GT(attacker.Connections(), 0);
  EXPECT_TRUE(client->IsConnected());
}

}  // namespace