#pragma once

#include <map>
#include <vector>

#include "server/game_server.h"
#include "server/sessions/session.h"
#include "wire/frame.h"

namespace server {

// Turns the bytes of each connection into requests, answers the handshake, login and logout itself, and hands
// the rest to the zone that the connection is logged in to.
class Gateway {
 public:
  Gateway(const Timeline& timeline, base::Random& random, std::vector<Zone*> zones);

  void Connect(ConnectionId id);
  void Receive(ConnectionId id, base::ByteView bytes);
  void Disconnect(ConnectionId id);

  // Dismisses the idle, and takes the closed out of their zones.
  void Tick();
  // Also forgets the connections that it reports closed.
  std::vector<Output> TakeOutput();
  // Closes every connection, with nothing more said.
  std::vector<Output> DropAll() const;

  int ConnectionCount() const { return static_cast<int>(connections.size()); }

 private:
  struct Connection {
    Session session;
    wire::FrameReader reader;
    bool greeted = false;
    Zone* zone = nullptr;
  };

  void Handle(Connection& connection, const wire::HandshakeRequest&);
  void Handle(Connection& connection, const wire::LoginRequest& login);
  void Handle(Connection& connection, const wire::LogoutRequest&);
  void Handle(Connection& connection, const wire::Extension& request);
  static void LeaveZone(Connection& connection);

  const Timeline& timeline;
  base::Random& random;
  std::vector<Zone*> zones;
  std::map<ConnectionId, Connection> connections;
};

}  // namespace server
