#include <gmock/gmock.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QProcess>
#include <QtCore/QThread>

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

// football-server as a process, reached over real sockets.
class ServerProgram : public testing::Test, public base::Tracked {
 protected:
  void Launch(QProcess& process, const base::Path& data, int port) {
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

  static bool RunUntil(const std::function<bool()>& done) {
    for (const QDeadlineTimer limit(kPatienceMs); !limit.hasExpired(); QThread::msleep(1)) {
      QCoreApplication::processEvents();
      if (done()) return true;
    }
    return false;
  }

  // On a connection of its own.
  wire::Object Ask(const std::string& command, wire::Object params) {
    std::optional<wire::Object> reply;
    const auto client = wire::Client::Connect(wire::ConnectOverTcp(address), SFSCustom::UI_ZONE);
    client->onConnection.Add(this, [&] { client->Login(""); });
    client->onLogin.Add(this, [&] { client->Send(command, params.Put("user_id", "ann")); });
    client->onExtensionResponse.Add(this, [&](const wire::Extension& message) { reply = message.params; });
    RunUntil([&] {
      client->ProcessEvents();
      return reply.has_value();
    });
    return reply.value();
  }

  std::string StoredName() {
    const wire::Object reply = Ask("read_user_details", {{"app_version", SFSCustom::APP_VERSION}});
    return ByteConverter::DecompressByteArrayToObject<UserDetails>(reply.GetBytes("json")).userName;
  }

  void TearDown() override {
    server.kill();
    server.waitForFinished();
  }

  int argumentCount = 0;
  QCoreApplication application{argumentCount, nullptr};
  TemporaryFolder folder;
  QProcess server;
  wire::Address address;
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

}  // namespace
