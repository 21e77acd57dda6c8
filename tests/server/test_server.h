#pragma once

#include <gmock/gmock.h>

#include <deque>
#include <list>

#include "core/records/byte_converter.h"
#include "core/records/protocol/match_protocol.h"
#include "server/game_server.h"
#include "server/players/player.h"
#include "wire/client.h"
#include "wire/pipe.h"

namespace server {

class TestClient;

// A server on a clock of its own, joined to real clients by pipes.
class TestServer {
 public:
  explicit TestServer(Config config = {}, std::uint64_t seed = 1);
  ~TestServer();

  GameServer* operator->() { return &*server; }

  // Logged in to the zone. With an address, it comes from there; without, from inside the process.
  TestClient& Connect(std::string userId, std::string zone, std::string address = {});
  TestClient& InLobby(std::string userId, std::string address = {}) {
    return Connect(std::move(userId), SFSCustom::UI_ZONE, std::move(address));
  }
  // In the lobby, with his profile read as his game reads it on coming home.
  TestClient& AtHome(std::string userId);
  std::unique_ptr<wire::Transport> OpenRawConnection(std::string address = {});

  // Lets both ends speak until they have nothing more to say, and the server has answered whatever waited for
  // its connection's budget. No time passes.
  void Exchange();
  // Hands the server what has arrived, ticks it once and delivers what it says. Returns whether it said
  // anything.
  bool Step();
  void Wait(double seconds);
  // Returns the seconds that it took, or nothing when `done` is still false after `limit`.
  std::optional<double> WaitUntil(const std::function<bool()>& done, double limit = 60);
  // Ends the server with no warning to anybody, and starts another on the same folder.
  void Restart();

  UserDetails Profile(const std::string& userId) { return server->FindPlayer(userId).value().profile; }

  base::ManualClock clock;

 private:
  base::Random random;
  std::optional<GameServer> server;
  std::map<ConnectionId, std::unique_ptr<wire::Transport>> serverEnds;
  std::list<TestClient> clients;
};

// A wire client that keeps what it is told until a test asks for it.
class TestClient : public base::Tracked {
 public:
  TestClient(TestServer& server, std::string userId, std::string zone, std::string address = {});

  // Both add the user id, unless the request has one, and let the server answer.
  void Send(std::string_view command, wire::Object params = {});
  wire::Object Ask(std::string_view operation, wire::Object params = {});
  UserDetails ReadProfile();

  bool Has(std::string_view command) const;
  // The oldest such message. Take wants it to be there already; Await lets time pass. Both throw without one.
  wire::Object Take(std::string_view command);
  wire::Object Await(std::string_view command);

  TestServer& server;
  const std::string userId;
  const std::shared_ptr<wire::Client> connection;
  std::deque<wire::Extension> inbox;
  std::string joinError;
  std::string lostBecause;
};

template <class T>
T Unpack(const wire::Object& message, std::string_view key = "json") {
  return ByteConverter::DecompressByteArrayToObject<T>(message.GetBytes(key));
}

template <class T>
T Parse(const wire::Object& message, std::string_view key) {
  return base::FromJson<T>(base::ParseJson(message.GetString(key)));
}

}  // namespace server
