#pragma once

#include <memory>

#include "app/command_line.h"
#include "base/clock.h"
#include "base/random.h"

namespace server {
class GameServer;
class TcpFront;
}  // namespace server

namespace app {

// Tells the game how to reach its server for as long as this lives. When none is named, it runs the stand-in
// server inside this process, on a loopback port of its own, with its players in the game's data folder.
class ServerLink {
 public:
  // Throws when the server's address is none, or when the stand-in server cannot start.
  ServerLink(const LaunchOptions& options, const base::Clock& clock);
  ~ServerLink();

 private:
  wire::Address StartOwnServer(const base::Clock& clock);

  base::Random random = base::Random::FromEntropy();
  std::unique_ptr<server::GameServer> server;
  std::unique_ptr<server::TcpFront> front;
};

}  // namespace app
