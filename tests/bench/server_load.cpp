/*
 * Runs a game server in one thread and its players in the calling one, which talk to it over
 * loopback. The server's thread hands its port, or the exception that stopped it, through a
 * promise, and the players begin only after that. They then arrive one by one and are updated in a
 * single loop until the time is up, sharing one crowd whose samples become the figures.
 */
#include "bench/server_load.h"

#include <QtCore/QEventLoop>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <future>
#include <list>

#include "bench/scripted_player.h"
#include "server/game_server.h"
#include "server/players/player.h"
#include "server/tcp_front.h"
#include "support/temporary_folder.h"

namespace {

using namespace std::chrono_literals;

// People do not all press Play in the same instant.
constexpr auto kTimeBetweenArrivals = 5ms;

// A server and its event loop, in another thread.
class ServerThread {
 public:
  explicit ServerThread(std::vector<std::string> players)
      : players(std::move(players)), thread(QThread::create([this] { Serve(); })) {
    thread->start();
  }
  ~ServerThread() {
    // Ends the event loop inside Serve. Waiting then lets the server be destroyed in its own
    // thread while the members it was given still exist.
    thread->quit();
    thread->wait();
  }

  // Waits until it listens. Ask once.
  wire::Address Address() { return {"127.0.0.1", port.get_future().get()}; }

 private:
  void Serve() {
    try {
      const base::SystemClock clock;
      base::Random random(1);
      server::GameServer server({.dataFolder = folder.Path()}, clock, random);
      // They have played before: so many new ids from one address would be turned away.
      for (const std::string& player : players) {
        server.EditPlayer(player, [](server::Player& stored) { stored.profile.isNewPlayer = false; });
      }
      // Opened after the players are stored, so none can connect before his profile is there.
      const server::TcpFront front(server);
      // Runs from the event loop, so the port is given out only once events are being handled.
      QTimer::singleShot(0, [&] { port.set_value(front.Port()); });
      QEventLoop().exec();
    } catch (const std::exception&) {
      // Rethrown to whoever waits for the port, who would otherwise wait for ever.
      port.set_exception(std::current_exception());
    }
  }

  std::vector<std::string> players;
  TemporaryFolder folder;
  std::promise<std::uint16_t> port;
  std::unique_ptr<QThread> thread;
};

}  // namespace

ServerFigures MeasureServer(const ServerLoad& load) {
  std::vector<std::string> ids;
  for (int player = 0; player < 2 * load.matches; ++player) ids.push_back(fmt::format("player-{}", player));
  ServerThread server(ids);
  const wire::Address address = server.Address();

  ScriptedPlayer::Crowd crowd;
  std::list<ScriptedPlayer> players;
  int mostPlaying = 0;
  QEventLoop loop;
  QTimer heartbeat;
  // The loop below sleeps until there is an event; these ticks wake it for plans and pings when
  // the network is quiet.
  heartbeat.start(2ms);
  const auto began = ScriptedPlayer::Clock::now();
  for (auto now = began; now - began < load.duration; now = ScriptedPlayer::Clock::now()) {
    // After one second 200 players are due; the default 1000 are all there after five.
    const auto due = std::min<std::int64_t>(2 * load.matches, (now - began) / kTimeBetweenArrivals);
    while (std::ssize(players) < due) players.emplace_back(address, ids[players.size()], crowd);
    loop.processEvents(QEventLoop::WaitForMoreEvents);
    for (ScriptedPlayer& player : players) player.Update(now);
    mostPlaying = std::max(mostPlaying, crowd.playing);
  }

  // Throws if not a single reply came.
  return {.medianMs = crowd.replyMs.Median(),
          .p99Ms = crowd.replyMs.Percentile(99),
          .slowestMs = crowd.replyMs.Percentile(100),
          .replies = crowd.replyMs.Count(),
          .mostMatchesAtOnce = mostPlaying / 2,
          .matchesFinished = crowd.finished / 2};
}
