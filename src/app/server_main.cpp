/*
 * Runs the game server as a program of its own, on the real clock or, for tests, on one that moves
 * only as the input says. The main function turns stop signals into an event, reads the options
 * and hands them to Serve, which builds the server and its TCP front and then runs one of the two
 * loops. Failures there come back as exceptions and end in one line on stderr and exit code 1.
 */
#include <sys/signalfd.h>

#include <QtCore/QCommandLineParser>
#include <QtCore/QCoreApplication>
#include <QtCore/QSocketNotifier>
#include <QtCore/QStandardPaths>
#include <csignal>
#include <cstdio>
#include <iostream>

#include "base/text.h"
#include "server/game_server.h"
#include "server/tcp_front.h"

namespace {

// A descriptor that turns readable on SIGTERM or SIGINT, so that the event loop ends between two ticks.
int WatchStopSignals() {
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGTERM);
  sigaddset(&stopSignals, SIGINT);
  // Blocking keeps the signals from ending the process in their default way, so that they wait to
  // be read from the descriptor.
  sigprocmask(SIG_BLOCK, &stopSignals, nullptr);
  return signalfd(-1, &stopSignals, SFD_CLOEXEC);
}

// Each line of the input lets that many seconds pass, and is answered with an empty line once all that was
// due has been sent. A test keeps its games in step with the server this way, however slow the machine.
int RunInSteps(base::ManualClock& clock, server::TcpFront& front) {
  for (double seconds = 0; std::cin >> seconds; std::cout << std::endl) {
    // The clock moves first, so that the events and the tick after it already see the new time. An
    // input of 0.5 moves it by half a second. The loop ends at the end of the input or at anything
    // that is not a number.
    clock.Advance(std::chrono::duration<double>(seconds));
    QCoreApplication::processEvents();
    front.Tick();
  }
  return 0;
}

int Serve(const std::string& address, const std::string& portText, const base::Path& dataFolder,
          const base::Path& pushFolder, bool isStepped) {
  // The number is parsed as 16 bits wide, so nothing above 65535 gets past this point.
  const auto port = base::ParseNumber<std::uint16_t>(portText);
  if (!port) throw std::runtime_error(fmt::format("\"{}\" is not a port number", portText));
  if (dataFolder.empty()) throw std::runtime_error("The data folder needs a name");

  const base::SystemClock systemClock;
  base::ManualClock steppedClock;
  // The two clocks share only their base class, so one side needs the cast to give the expression
  // a common type.
  const base::Clock& clock = isStepped ? static_cast<const base::Clock&>(steppedClock) : systemClock;
  // Stepped runs start from a fixed value instead of entropy, so that a test can count on the same
  // draws.
  base::Random random = isStepped ? base::Random(1) : base::Random::FromEntropy();
  server::GameServer server({.dataFolder = dataFolder, .pushFolder = pushFolder}, clock, random);
  // The front uses the server, and the server the clock and the random source. Locals are
  // destroyed in reverse, so each outlives what depends on it.
  server::TcpFront front(server, address, *port);

  // The port is asked of the front, because with --port 0 the real one is known only once it
  // listens.
  fmt::print("football-server is listening on {}:{}\n", address, front.Port());
  // Output to a pipe is buffered, and a program waiting for this line would otherwise not see it
  // yet.
  std::fflush(stdout);
  return isStepped ? RunInSteps(steppedClock, front) : QCoreApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
  // Done before Qt is set up, because threads started later inherit the blocked signals.
  const int stopSignals = WatchStopSignals();

  QCoreApplication application(argc, argv);
  // Has to come before the default data folder is asked for below, since that path contains the
  // application's name.
  QCoreApplication::setApplicationName("brellix-football-server");
  QSocketNotifier stop(stopSignals, QSocketNotifier::Read);
  QObject::connect(&stop, &QSocketNotifier::activated, &QCoreApplication::quit);

  const QCommandLineOption listen("listen", "The IP address to listen on (127.0.0.1).", "ADDRESS",
                                  "127.0.0.1");
  const QCommandLineOption port("port", "The port to listen on (9933); 0 takes any free one.", "N", "9933");
  const QCommandLineOption dataFolder("data-dir", "Where the players are stored.", "DIR",
                                      QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
  const QCommandLineOption pushFolder(
      "push-dir",
      "Where to leave pushes for the games of this machine whose players are away: the folder "
      "brellix-football-push beside their data folders. Without it, nobody away is challenged.",
      "DIR");
  QCommandLineOption stepped("stepped");
  stepped.setFlags(QCommandLineOption::HiddenFromHelp);
  QCommandLineParser parser;
  parser.setApplicationDescription(
      "The stand-in game server of Brellix Football. A user id is its only credential: keep it to trusted "
      "networks.");
  parser.addHelpOption();
  parser.addOptions({listen, port, dataFolder, pushFolder, stepped});
  parser.process(application);

  try {
    if (!parser.positionalArguments().empty()) throw std::runtime_error("It takes options only; try --help");
    return Serve(parser.value(listen).toStdString(), parser.value(port).toStdString(),
                 parser.value(dataFolder).toStdString(), parser.value(pushFolder).toStdString(),
                 parser.isSet(stepped));
  } catch (const std::exception& error) {
    fmt::print(stderr, "football-server: {}\n", error.what());
    return 1;
  }
}
