#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

#include "wire/transport.h"

// Clients that try to hurt the others, each in its own way, from a thread of their own: until they are
// destroyed, and for at most a bounded number of connections each.
class HostileClients {
 public:
  enum class Kind {
    Bomber,     // Frames of a few hundred bytes that inflate to hundreds of kilobytes.
    Flooder,    // Requests as fast as the server takes them.
    Staller,    // Half of a large frame, and then nothing.
    NonReader,  // Asks for the catalogues again and again, and reads nothing.
    Impostor,   // Asks for a seat under the user ids of players at play.
  };

  // Impostors take ids from `victims`.
  HostileClients(const wire::Address& address, int eachKind, std::vector<std::string> victims);
  ~HostileClients();

  int Connections() const { return connections; }

 private:
  struct Client;

  void Run(std::uint16_t port, int eachKind);

  std::vector<std::string> victims;
  std::atomic<bool> stop = false;
  std::atomic<int> connections = 0;
  std::thread thread;
};
