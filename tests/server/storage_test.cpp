/*
 * Checks what the server keeps on disk and how it meets trouble there: a kill, a disk that takes
 * nothing more, damaged records and files, folders it cannot use, edited catalogues. The tests run
 * a TestServer on temporary folders, change the files beneath it and start another server on them.
 * A data folder serves one server at a time, so a scope or Restart ends the first before the next
 * opens it. A fresh sign-in then shows what was really stored.
 */
#include <sys/resource.h>

#include <csignal>

#include "base/text.h"
#include "server/storage/database.h"
#include "support/log_capture.h"
#include "support/temporary_folder.h"
#include "test_server.h"

namespace server {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// While it lives, no file of this process can grow.
class FullDisk {
 public:
  // The member initialisers run first, so SIGXFSZ is already ignored when the limit drops; its
  // default action would end the process. With the signal ignored, a write that would grow a file
  // fails with EFBIG instead, an ordinary error to the code that writes.
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit becomes 0. An unprivileged process could not raise a lowered hard limit
    // again in the destructor.
    const rlimit nothing{0, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &nothing);
  }
  ~FullDisk() {
    // The limit goes back before the handler, so no write meets the default action while files
    // still cannot grow.
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);
  }

 private:
  rlimit usual{};
  sighandler_t usualHandler = std::signal(SIGXFSZ, SIG_IGN);
};

TEST(ServerStorage, AnAcknowledgedChangeSurvivesARestartAndAKill) {
  const TemporaryFolder folder, snapshot;
  TestServer server({.dataFolder = folder.Path() / "new"});
  server.InLobby("ann").Ask("update_name", {{"update_name", "Annie"}});

  // The files of a running server are what a kill would leave behind.
  std::filesystem::copy(folder.Path() / "new", snapshot.Path());
  // The first server is still running, so the name can only come from what was on disk once the
  // reply had arrived, not from anything written at shutdown.
  EXPECT_EQ(TestServer({.dataFolder = snapshot.Path()}).InLobby("ann").ReadProfile().userName, "Annie");
  server.Restart();
  EXPECT_EQ(server.InLobby("ann").ReadProfile().userName, "Annie");
}

TEST(ServerStorage, AChangeThatCannotBeCommittedIsNeverAcknowledged) {
  const TemporaryFolder folder;
  TestServer server({.dataFolder = folder.Path()});
  TestClient& ann = server.InLobby("ann");
  ann.Ask("update_name", {{"update_name", "Annie"}});

  const LogCapture log;
  {
    const FullDisk fullDisk;
    // Send rather than Ask, which would throw as no reply comes. The client learns of the failure
    // by losing its connection.
    ann.Send("update_name", {{"update_name", "Lost"}});
  }
  EXPECT_THAT(ann.inbox, testing::IsEmpty());
  EXPECT_FALSE(ann.connection->IsConnected());
  EXPECT_TRUE(log.Contains("players.sqlite"));
  // The same server answers, with the limit lifted: the name that could not be committed must not
  // live on in its memory either.
  EXPECT_EQ(server.InLobby("ann").ReadProfile().userName, "Annie");
}

TEST(ServerStorage, ADamagedPlayerIsReportedAndNotReplaced) {
  const TemporaryFolder folder;
  // This temporary server ends with the statement, leaving a record for ann and the folder free
  // for the Database below.
  TestServer({.dataFolder = folder.Path()}).InLobby("ann").ReadProfile();
  {
    Database database(folder.Path());
    database.Write("UPDATE players SET record = '{broken'");
    database.Commit();
  }
  {
    TestServer server({.dataFolder = folder.Path()});
    EXPECT_EQ(server.InLobby("ann").Ask("read_user_details", {{"app_version", "dev"}}).GetInt("ack_message"),
              500);
    EXPECT_TRUE(server.InLobby("bob").ReadProfile().isNewPlayer);
  }
  // Read once the server has gone, so that a replacement written as late as shutdown would show
  // too.
  EXPECT_THAT(Database(folder.Path()).Select("SELECT record FROM players"), testing::Contains("{broken"));
}

TEST(ServerStorage, TheGamesOwnServerSetsDamageAsideAndGoesOnFromTheLastGoodCopy) {
  const auto empty = [](const base::Path& file) { std::filesystem::resize_file(file, 0); };
  const auto cut = [](const base::Path& file) {
    std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
  };
  // Overwrites every seventh byte from 100 on; byte 100, for one, becomes 3100 mod 256 = 28. The
  // header of an SQLite file fills the first 100 bytes, so the file still looks like a database
  // and the damage lies in its pages.
  const auto garble = [](const base::Path& file) {
    std::string bytes = *base::ReadFile(file);
    for (std::size_t at = 100; at < bytes.size(); at += 7) bytes[at] = static_cast<char>(at * 31);
    base::WriteFile(file, bytes);
  };
  const std::vector<std::pair<const char*, std::function<void(const base::Path&)>>> damages{
      {"emptied", empty}, {"cut", cut}, {"garbled", garble}};
  for (const auto& [damage, inflict] : damages) {
    const TemporaryFolder folder;
    const Config config{.dataFolder = folder.Path(), .setsDamageAside = true};
    {
      TestServer server(config);
      server.InLobby("ann").Ask("update_name", {{"update_name", "Annie"}});
      // Enough players for the file to span many pages.
      for (int number = 0; number < 40; ++number)
        server.InLobby(fmt::format("player{}", number)).ReadProfile();
    }
    const base::Path file = folder.Path() / "players.sqlite";
    const std::string before = *base::ReadFile(file);
    inflict(file);

    const LogCapture log;
    TestServer server(config);
    EXPECT_EQ(server.InLobby("ann").ReadProfile().userName, "Annie") << damage;
    EXPECT_EQ(log.Count("players.damaged-1.sqlite"), 1) << damage;
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "players.damaged-1.sqlite")) << damage;
    // What was set aside must be the damaged file, so it differs from the healthy bytes read
    // before.
    EXPECT_NE(*base::ReadFile(folder.Path() / "players.damaged-1.sqlite"), before) << damage;
  }

  // The copy also follows a server that is never stopped cleanly, as a phone may end the game at any time.
  {
    const TemporaryFolder folder, snapshot;
    TestServer server({.dataFolder = folder.Path() / "game", .setsDamageAside = true});
    server.InLobby("ann").Ask("update_name", {{"update_name", "Annie"}});
    // This is 1220 steps of 0.05 seconds on the test's own clock, in which the running server has
    // to make its copy.
    server.Wait(61);
    std::filesystem::copy(folder.Path() / "game", snapshot.Path());
    empty(snapshot.Path() / "players.sqlite");
    // SQLite keeps recent commits in the -wal file. Left here, it could bring the name back by
    // itself, and the check would say nothing about the copy.
    std::filesystem::remove(snapshot.Path() / "players.sqlite-wal");
    const LogCapture log;
    EXPECT_EQ(TestServer({.dataFolder = snapshot.Path(), .setsDamageAside = true})
                  .InLobby("ann")
                  .ReadProfile()
                  .userName,
              "Annie");
    EXPECT_EQ(log.Count("players.damaged-1.sqlite"), 1);
  }

  // With no good copy, the game still starts, and the damaged file is kept.
  const TemporaryFolder folder;
  base::WriteFile(folder.Path() / "players.sqlite", std::string(500, 'x'));
  const LogCapture log;
  TestServer server({.dataFolder = folder.Path(), .setsDamageAside = true});
  EXPECT_TRUE(server.InLobby("ann").ReadProfile().isNewPlayer);
  EXPECT_EQ(log.Count("no good copy"), 1);
  EXPECT_EQ(base::ReadFile(folder.Path() / "players.damaged-1.sqlite"), std::string(500, 'x'));
}

TEST(ServerStorage, SaysWhyItCannotStart) {
  const TemporaryFolder taken, damaged;
  // Has to outlive the loop below, as its folder is taken only while it runs.
  const TestServer first({.dataFolder = taken.Path()});
  base::WriteFile(damaged.Path() / "players.sqlite", std::string(500, 'x'));
  // One damaged folder serves three cases: its file is no database, that file stands where a
  // parent folder is needed, and as a content folder it lacks customisation.json.
  const std::vector<std::pair<Config, std::string>> cases{
      {{.dataFolder = taken.Path()}, "another server is using it"},
      {{.dataFolder = damaged.Path()}, "not a database"},
      {{.dataFolder = damaged.Path() / "players.sqlite" / "below"}, "unable to open"},
      {{.contentFolder = damaged.Path()}, "customisation.json"},
  };
  for (const auto& [config, reason] : cases) {
    EXPECT_THAT([&] { TestServer server(config); }, ThrowsMessage<std::runtime_error>(HasSubstr(reason)));
  }
}

TEST(ServerStorage, ACatalogueChangesItsVersionExactlyWhenItChanges) {
  const TemporaryFolder data, content;
  std::filesystem::copy(Config().contentFolder, content.Path());
  TestServer server({.dataFolder = data.Path(), .contentFolder = content.Path()});
  // Edits a catalogue, restarts the server on it and returns the two versions it then announces,
  // that of customisation.json first and that of shop.json second.
  const auto versionsAfter = [&](const char* file, const char* was, const char* becomes) {
    const base::Path path = content.Path() / file;
    base::WriteFile(path, base::ReplaceAll(*base::ReadFile(path), was, becomes));
    server.Restart();
    const wire::Object reply = server.InLobby("ann").Ask("read_user_details", {{"app_version", "dev"}});
    return std::pair(reply.GetInt("cdv"), reply.GetInt("sdv"));
  };

  // Replacing a word by itself writes the same bytes again, so a version taken from the time of
  // writing would fail here. The first call gives the numbers that the later ones are compared
  // with.
  const auto [wardrobe, shop] = versionsAfter("shop.json", "Chest", "Chest");
  EXPECT_EQ(versionsAfter("shop.json", "Chest", "Chest"), std::pair(wardrobe, shop));
  EXPECT_THAT(versionsAfter("shop.json", "Chest", "Crate"), testing::Pair(wardrobe, testing::Ne(shop)));
  // The shop still says Crate at this point, so only the first number is compared.
  EXPECT_NE(versionsAfter("customisation.json", "Magma", "Lava").first, wardrobe);
}

// The device a player signs in from is kept across restarts; what is no plain short token leaves the one
// recorded before.
TEST(ServerStorage, TheDeviceOfTheLastSignInIsRecorded) {
  const TemporaryFolder folder;
  // The cases share one folder and build on each other in this order: 4f2a9c is stored, three
  // unfit tokens leave it alone, and 77-ab replaces it.
  const struct {
    std::string sent, kept;
  } cases[] = {{"4f2a9c", "4f2a9c"},
               {"", "4f2a9c"},
               {"<b>x</b>", "4f2a9c"},
               {std::string(65, 'a'), "4f2a9c"},
               {"77-ab", "77-ab"}};
  for (const auto& [sent, kept] : cases) {
    {
      TestServer server({.dataFolder = folder.Path()});
      server.InLobby("ann").Ask("read_user_details", {{"app_version", "dev"}, {"device_id", sent}});
    }
    TestServer server({.dataFolder = folder.Path()});
    // Asked without a device_id and on a new server, so the answer comes from the disk.
    const UserDetails profile =
        Unpack<UserDetails>(server.InLobby("ann").Ask("read_user_details", {{"app_version", "dev"}}));
    EXPECT_EQ(profile.deviceId, kept) << sent;
  }
}

}  // namespace
}  // namespace server
