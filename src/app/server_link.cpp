/*
 * Settles once, at construction, how the game's connection is dialled, and starts a server in this
 * process only when nothing else names one.
 */
#include "app/server_link.h"

#include "engine/application.h"
#include "net/connection/smart_fox_connection.h"
#include "platform/settings.h"
#include "server/game_server.h"
#include "server/tcp_front.h"

namespace app {

ServerLink::ServerLink(const LaunchOptions& options, const base::Clock& clock) {
  if (options.dialer) {
    SmartFoxConnection::SetDialer(options.dialer);
    return;
  }
  const std::string& setting = platform::Setting("game_server_host");
  // The launch option wins over the setting, and the own server starts only when both are missing.
  const wire::Address address = options.server    ? *options.server
                                : setting.empty() ? StartOwnServer(clock)
                                                  : ParseServerAddress(setting);
  SmartFoxConnection::SetDialer([address] { return wire::ConnectOverTcp(address); });
}

// This body runs before the members are destroyed, so the connection shuts down while an own
// server still stands.
ServerLink::~ServerLink() { SmartFoxConnection::Shutdown(); }

wire::Address ServerLink::StartOwnServer(const base::Clock& clock) {
  const std::string loopback = "127.0.0.1";
  server = std::make_unique<server::GameServer>(
      server::Config{.dataFolder = engine::DataFolder() / "server", .setsDamageAside = true}, clock, random);
  front = std::make_unique<server::TcpFront>(*server, loopback);
  return {loopback, front->Port()};
}

}  // namespace app
