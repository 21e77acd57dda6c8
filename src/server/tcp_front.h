#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace server {

class GameServer;

// Serves a GameServer over TCP and ticks it, from the Qt event loop of the thread that creates it.
class TcpFront {
 public:
  static constexpr std::uint16_t kAnyPort = 0;

  // Throws std::runtime_error, with a message fit for the user, when it cannot listen there.
  explicit TcpFront(GameServer& server, const std::string& address = "127.0.0.1",
                    std::uint16_t port = kAnyPort);
  // Drops the connections without telling the server, so nobody forfeits: the stakes of unfinished matches
  // go back to their owners when the storage is next opened.
  ~TcpFront();

  std::uint16_t Port() const;
  // Ticks the server and sends what it says now, without waiting for the timer.
  void Tick();

 private:
  class Sockets;
  std::unique_ptr<Sockets> sockets;
};

}  // namespace server
