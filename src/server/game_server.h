#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "base/clock.h"
#include "base/random.h"
#include "server/config.h"

namespace server {

struct Player;

using ConnectionId = int;

// What the server has to say on one connection.
struct Output {
  ConnectionId connection = 0;
  base::Bytes bytes;
  // The server is done with the connection: close it once the bytes are written.
  bool close = false;
};

// The stand-in game server with both its zones. It knows no sockets: its owner hands it the bytes that
// arrive, ticks it, and delivers what the tick returns.
class GameServer {
 public:
  // Throws std::runtime_error, with a message fit for the user, when the data files or the storage cannot be
  // used. The clock and the random source must outlive the server.
  GameServer(Config config, const base::Clock& clock, base::Random& random);
  ~GameServer();

  // `address` is the client's, for the limits on an address; none for a client inside this process.
  ConnectionId Connect(std::string address = {});
  // Bytes may be cut anywhere. Those of a closed connection are ignored. They are read at the next tick.
  void Receive(ConnectionId connection, base::ByteView bytes);
  void Disconnect(ConnectionId connection);
  // For when the process runs out of descriptors: forgets, without a word, up to `count` of the quiet
  // connections, those outside a zone before those at home, the longest quiet first. Never one in the game
  // zone. Returns them, to be closed at once.
  std::vector<ConnectionId> Shed(int count);

  // Moves the matches on to the clock's time, commits every change, and only then gives out what is to be
  // sent. Call it many times a second, and soon after Receive.
  [[nodiscard]] std::vector<Output> Tick();

  // Changes hold for the logins and searches that follow; the two folders are read only at the start.
  Config& Settings();

  std::optional<Player> FindPlayer(const std::string& userId);
  // Creates the player first if the id is new. A client sees the change at its next login.
  void EditPlayer(const std::string& userId, const std::function<void(Player&)>& edit);

  int ConnectionCount() const;
  // The memory that the connections hold of what they have sent and is not yet read.
  std::int64_t WaitingBytes() const;
  // Searches and matches.
  int RoomCount() const;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts;
};

}  // namespace server
