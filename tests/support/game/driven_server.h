#pragma once

#include <functional>
#include <list>
#include <optional>
#include <string_view>
#include <vector>

#include "server/game_server.h"
#include "server/players/player.h"
#include "wire/frame.h"
#include "wire/messages.h"
#include "wire/pipe.h"

// The stand-in server as the driver runs it: on the game's virtual clock, and joined to it by pipes. It
// starts when it is first used.
class DrivenServer {
 public:
  DrivenServer(const base::Clock& clock, base::Path dataFolder, std::uint64_t seed);

  // For Settings(), FindPlayer and EditPlayer.
  server::GameServer* operator->();

  // While it is not, new connections fail.
  void SetReachable(bool isReachable) { reachable = isReachable; }
  // For what the server sends from now on, over present and later connections.
  void DelayReplies(double seconds);
  // Cuts the connections, as a lost network would.
  void DropConnections();
  // Says this on the newest connection, as if the server had.
  void Push(std::string command, wire::Object params);

  // What the game has asked for so far: by the operation that the request names, else by its command.
  std::vector<wire::Object> Requests(std::string_view name) const;
  int CountRequests(std::string_view name) const { return static_cast<int>(Requests(name).size()); }
  // Called with that name just before the server gets each request.
  std::function<void(const std::string& name)> onRequest;
  // May change each of the server's commands on its way to the game.
  std::function<void(wire::Extension& reply)> onReply;

  // A new connection, for the game or for a second player that the test plays itself.
  std::unique_ptr<wire::Transport> Connect();
  // The driver does this once a frame.
  void Exchange();

 private:
  struct Link {
    server::ConnectionId id;
    wire::Pipe pipe;
    std::unique_ptr<wire::Transport> end;
    wire::FrameReader reader;
  };

  void Record(Link& link, base::ByteView bytes);
  base::Bytes Intercept(base::ByteView frames) const;

  const base::Clock& clock;
  base::Path dataFolder;
  base::Random random;
  std::optional<server::GameServer> server;
  std::list<Link> links;
  std::vector<std::pair<std::string, wire::Object>> requests;
  bool reachable = true;
  double delay = 0;
};
