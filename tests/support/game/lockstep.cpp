#include "support/game/lockstep.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <stdexcept>

#include "support/game/game_driver.h"
#include "support/server_process.h"

namespace lockstep {
namespace {

// A player's line to the conductor. One byte says "my frame is done", and one in return says "go on".
int line = -1;

bool Signal(int to) { return send(to, ".", 1, MSG_NOSIGNAL) == 1; }

bool AwaitSignal(int from) {
  char signal = 0;
  return TEMP_FAILURE_RETRY(read(from, &signal, 1)) == 1;
}

// Each player calls it from his own process, so that his line drops when that process ends.
void Join(int listener) {
  sockaddr_un address{};
  socklen_t size = sizeof address;
  getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
  // Not handed to the programs that a player starts, such as the notifier, which would keep the line open
  // after the player has gone.
  line = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (connect(line, reinterpret_cast<sockaddr*>(&address), size) != 0)
    throw std::runtime_error("Cannot join");
}

void Conduct(const ServerProcess& server, int listener, std::size_t playerCount) {
  std::vector<int> lines;
  while (lines.size() < playerCount) lines.push_back(accept(listener, nullptr, nullptr));
  while (!lines.empty()) {
    std::erase_if(lines, [](int player) { return !AwaitSignal(player); });
    server.Step(GameDriver::kFrame);
    for (const int player : lines) Signal(player);
  }
}

}  // namespace

void Play(const ServerProcess& server, const std::vector<std::function<void()>>& players) {
  const int listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  // Given no name, the system picks a free one.
  const sockaddr unnamed{.sa_family = AF_UNIX};
  if (bind(listener, &unnamed, sizeof unnamed.sa_family) != 0 || listen(listener, SOMAXCONN) != 0) {
    throw std::runtime_error("Cannot listen for the players");
  }
  std::vector<std::function<void()>> bodies{[&] { Conduct(server, listener, players.size()); }};
  for (const auto& player : players) {
    bodies.push_back([&] {
      Join(listener);
      player();
    });
  }
  RunInOwnProcesses(bodies);
  close(listener);
}

bool IsPlayer() { return line >= 0; }

void AwaitOthers() {
  if (!Signal(line) || !AwaitSignal(line)) throw std::runtime_error("The server has stopped");
}

}  // namespace lockstep
