/*
 * Puts the server program under a long load from scripted players and hostile clients together,
 * and follows its memory through the kernel's figures. Players are stored first, then the program
 * starts on that folder and says which port it took. After the set duration the crowd stops
 * starting matches, and the loop goes on until each player is done or the drain runs out. Memory
 * is read with the hostile clients still connected and again after everyone has left. Unfinished
 * players or wrong balances fail the run, but only after the figures are out.
 */
#include <signal.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QEventLoop>
#include <QtCore/QProcess>
#include <QtCore/QTimer>
#include <fstream>
#include <list>

#include "base/qt_strings.h"
#include "base/text.h"
#include "bench/figures.h"
#include "bench/hostile_clients.h"
#include "bench/scripted_player.h"
#include "server/game_server.h"
#include "server/players/player.h"
#include "support/temporary_folder.h"

namespace {

using namespace std::chrono_literals;

constexpr int kPlayers = 1000;
constexpr int kHostilesOfEachKind = 10;
constexpr auto kDuration = 150s;
// For the matches under way at the end to be decided: a match takes one to two minutes, and one with many
// extra rounds on a busy machine longer still.
constexpr auto kLongestDrain = 240s;
constexpr auto kTimeBetweenArrivals = 5ms;
// Enough for every match that a player can play in the time.
constexpr std::int64_t kCoins = 1'000'000;

std::string PlayerId(int player) { return fmt::format("soak-{}", player); }

// A line of the kernel's account of a process, such as "VmRSS:".
double Megabytes(qint64 process, std::string_view field) {
  std::ifstream status(fmt::format("/proc/{}/status", process));
  for (std::string word; status >> word;) {
    // The number follows its field's name: "VmRSS: 204800 kB" gives 200.
    if (double kilobytes = 0; word == field && status >> kilobytes) return kilobytes / 1024;
  }
  throw std::runtime_error(fmt::format("The kernel does not report {}", field));
}

// Players who have played before, so that none of them is a new id from this one address.
void StorePlayers(const base::Path& folder) {
  const base::SystemClock clock;
  base::Random random(1);
  // Gone when this function returns, so it never shares the folder with the program started
  // afterwards.
  server::GameServer server({.dataFolder = folder}, clock, random);
  for (int player = 0; player < kPlayers; ++player) {
    server.EditPlayer(PlayerId(player), [](server::Player& stored) {
      stored.profile.isNewPlayer = false;
      // The same sum is handed to each ScriptedPlayer as his balance, so the first payout is
      // checked against the right start.
      stored.profile.currentCoins = stored.profile.totalCoins = kCoins;
    });
  }
}

// The football-server program, with its log in a file.
class ServerProgram {
 public:
  ServerProgram(const base::Path& data, const base::Path& log) {
    // Has to be set before the start to take effect.
    process.setStandardErrorFile(base::ToQString(log.native()));
    // Port 0 lets the system pick a free one, which the program's first line then tells.
    process.start(base::ToQString((base::ProgramFolder() / "football-server").native()),
                  {"--port", "0", "--data-dir", base::ToQString(data.native())});
    if (!process.waitForReadyRead(30'000)) throw std::runtime_error("football-server did not start");
    const std::string line = process.readLine().trimmed().toStdString();
    // Whatever follows the last colon is the port: a line ending in ":4321" gives 4321.
    const auto port = base::ParseNumber<std::uint16_t>(base::Split(line, ':').back());
    if (!port) throw std::runtime_error("football-server said: " + line);
    address = {"127.0.0.1", *port};
  }
  ~ServerProgram() {
    process.terminate();
    // The program gets 30 seconds to end by itself before it is killed.
    if (!process.waitForFinished(30'000)) process.kill();
  }

  // The leading colons reach the free function, which this member's name hides.
  double Megabytes(std::string_view field) const { return ::Megabytes(process.processId(), field); }

  wire::Address address;

 private:
  QProcess process;
};

int CountLines(const base::Path& log, std::string_view text) {
  std::ifstream file(log);
  int count = 0;
  // A line counts once however often it holds the text; a log that cannot be opened gives 0.
  for (std::string line; std::getline(file, line);) count += line.find(text) != line.npos;
  return count;
}

}  // namespace

void ReportSoak() {
  int argumentCount = 1;
  char name[] = "football-bench";
  char* arguments[] = {name, nullptr};
  const QCoreApplication qt(argumentCount, arguments);

  // Declared before the server, so that they outlive the process that writes to them.
  const TemporaryFolder data, logs;
  StorePlayers(data.Path());
  const base::Path log = logs.Path() / "server.log";
  const ServerProgram server(data.Path(), log);

  std::vector<std::string> ids;
  for (int player = 0; player < kPlayers; ++player) ids.push_back(PlayerId(player));
  // Optional, so that these clients can be dropped before the last reading of memory, while the
  // server runs on.
  std::optional<HostileClients> hostiles(std::in_place, server.address, kHostilesOfEachKind, ids);

  ScriptedPlayer::Crowd crowd;
  crowd.mayLoseConnections = true;
  std::list<ScriptedPlayer> players;
  double mostMegabytes = 0;
  QEventLoop loop;
  QTimer heartbeat;
  heartbeat.start(2ms);
  const auto began = ScriptedPlayer::Clock::now();
  auto nextSample = began;
  for (auto now = began; now - began < kDuration + kLongestDrain; now = ScriptedPlayer::Clock::now()) {
    const auto due = std::min<std::int64_t>(kPlayers, (now - began) / kTimeBetweenArrivals);
    // Catches up when one pass of the loop took longer than the time between arrivals.
    while (std::ssize(players) < due) {
      players.emplace_back(server.address, ids[players.size()], crowd, kCoins);
    }
    // Turns true after 150 seconds; players then finish the match they are in, for at most 240
    // seconds more.
    crowd.stopping = now - began >= kDuration;
    loop.processEvents(QEventLoop::WaitForMoreEvents);
    for (ScriptedPlayer& player : players) player.Update(now);
    // A player who lost his connection counts as done too, so he does not hold up the end.
    if (crowd.stopping && std::ranges::all_of(players, &ScriptedPlayer::IsDone)) break;
    if (now >= nextSample) {
      mostMegabytes = std::max(mostMegabytes, server.Megabytes("VmRSS:"));
      nextSample = now + 1s;
    }
  }
  // Read before the hostile clients are let go, to include what their connections cost.
  const double megabytesUnderAttack = server.Megabytes("VmRSS:");
  const int hostileConnections = hostiles->Connections();
  hostiles.reset();
  // Counted before the list is cleared.
  const auto undone =
      std::ranges::count_if(players, [](const ScriptedPlayer& player) { return !player.IsDone(); });
  players.clear();
  // Gives the server three seconds to notice that everyone has left before its memory is read
  // again.
  QTimer::singleShot(3s, &loop, &QEventLoop::quit);
  loop.exec();

  Report("soak_p99_ms", crowd.replyMs.Percentile(99));
  Report("soak_median_ms", crowd.replyMs.Median());
  Report("soak_slowest_ms", crowd.replyMs.Percentile(100));
  Report("soak_replies", crowd.replyMs.Count());
  // Both players of a match count it as finished, hence the half.
  Report("soak_matches_decided", crowd.finished / 2);
  Report("soak_players_unfinished", static_cast<int>(undone));
  Report("soak_balances_wrong", crowd.unbalanced);
  Report("soak_players_thrown_out", crowd.lost);
  Report("soak_hostile_connections", hostileConnections);
  Report("soak_hostiles_closed",
         CountLines(log, "Closing connection") + CountLines(log, "Dismissing connection"));
  // VmHWM is the kernel's own peak, which also catches rises between the samples taken each
  // second.
  Report("soak_server_peak_mb", std::max(mostMegabytes, server.Megabytes("VmHWM:")));
  Report("soak_server_end_mb", megabytesUnderAttack);
  Report("soak_server_after_mb", server.Megabytes("VmRSS:"));
  // Pushes the figures out before the exception below can end the run.
  std::fflush(stdout);
  if (undone > 0 || crowd.unbalanced > 0) {
    throw std::runtime_error(
        fmt::format("{} players did not finish, and {} balances were wrong", undone, crowd.unbalanced));
  }
}
