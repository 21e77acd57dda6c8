#pragma once

#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/log.h"
#include "server/game_server.h"
#include "server/services.h"
#include "server/sessions/session.h"
#include "wire/frame.h"

namespace server {

// Turns the bytes of each connection into requests, answers the handshake, login and logout itself, and hands
// the rest to the zone that the connection is logged in to. It holds every connection to the limits of the
// server's settings: what it may send, hold and cost, and how many new players its address may start.
class Gateway {
 public:
  // The first zone is the one whose connections are shed before any in the others.
  Gateway(const Services& services, std::vector<Zone*> zones);

  // `address` is where the connection comes from; none for one inside this process.
  void Connect(ConnectionId id, std::string address);
  // Only keeps the bytes: Tick reads them, as far as the connection's budget goes.
  void Receive(ConnectionId id, base::ByteView bytes);
  void Disconnect(ConnectionId id);

  // Answers what each connection may have answered in this tick.
  void Serve();
  // Dismisses the idle and those that exceed their limits, and takes the closed out of their zones.
  void Tick();
  // Also forgets the connections that it reports closed.
  std::vector<Output> TakeOutput();
  // Closes every connection, with nothing more said.
  std::vector<Output> DropAll() const;
  // Forgets up to `count` of the quiet connections outside a zone, and then in the first zone, the longest
  // quiet first, with nothing more said. Returns them.
  std::vector<ConnectionId> Shed(int count);

  int ConnectionCount() const { return static_cast<int>(connections.size()); }
  // What the connections hold of requests that are not yet read.
  std::int64_t WaitingBytes() const;

 private:
  struct Connection {
    Session session;
    wire::FrameReader reader;
    std::string address;
    bool greeted = false;
    Zone* zone = nullptr;
    // What is left of this tick's budget; below zero, what the last request overspent.
    int work = 0;
    // Requests refused since the last that was not, less those forgiven with time, and when it was counted.
    double refusalsRunning = 0;
    Moment refusedAt = 0;
    // Whose quota of log lines its lines are charged to.
    std::string logSource;
    // Since when requests have been waiting for the budget, and since when a frame has been begun.
    std::optional<Moment> backlogSince;
    std::optional<Moment> partialSince;
  };

  // New user ids that an address may still start.
  struct Allowance {
    double ids = 0;
    Moment at = 0;
  };

  // What the log says of the connection is charged to its address, or to it alone inside the process.
  base::log::Charging ChargeLog(const Connection& connection);
  void Serve(ConnectionId id, Connection& connection);
  // Null for a connection whose address has no budget of its own.
  int* AddressWork(const Connection& connection);
  void Forget(std::map<ConnectionId, Connection>::iterator entry);
  void Police(ConnectionId id, Connection& connection, Moment now);
  void Handle(Connection& connection, const wire::HandshakeRequest&);
  void Handle(Connection& connection, const wire::LoginRequest& login);
  void Handle(Connection& connection, const wire::LogoutRequest&);
  void Handle(Connection& connection, const wire::Extension& request);
  static void LeaveZone(Connection& connection);
  // With a log line that tells why; what it holds is given back at once.
  static void Close(ConnectionId id, Connection& connection, std::string_view reason);
  bool AdmitsNewPlayer(const std::string& address, const std::string& userId);
  void HoldToCeiling();

  const Services& services;
  const Limits& limits;
  std::vector<Zone*> zones;
  std::map<ConnectionId, Connection> connections;
  std::unordered_map<std::string, Allowance> allowances;
  std::unordered_map<std::string, base::log::Quota> logQuotas;
  // What each address that is held to a budget of its own has left of it in this tick.
  std::unordered_map<std::string, int> addressWork;
  // The connections of each address that is held to limits of its own.
  std::unordered_map<std::string, int> addressConnections;
  // Where the last tick began serving, so that no connection of an address is always served last.
  ConnectionId servedFirst = 0;
  std::int64_t waitingAfterTrim = 0;
};

}  // namespace server
