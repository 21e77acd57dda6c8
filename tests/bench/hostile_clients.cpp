#include "bench/hostile_clients.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "base/random.h"
#include "core/records/protocol/match_protocol.h"
#include "core/records/protocol/network_constants.h"
#include "core/records/protocol/sfs_custom.h"
#include "wire/frame.h"
#include "wire/messages.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int kMostConnectionsEach = 20'000;
constexpr auto kStep = 1ms;
// Between a closed connection and the next.
constexpr auto kPause = 50ms;
constexpr auto kImpostorPeriod = 500ms;
constexpr auto kNonReaderPeriod = 5ms;

base::Bytes Frame(const wire::Request& request, std::size_t compressionThreshold = wire::kNeverCompress) {
  return wire::EncodeFrame(wire::WriteRequest(request), compressionThreshold);
}

base::Bytes Greeting(std::string_view zone) {
  base::Bytes bytes = Frame(wire::HandshakeRequest{"1.8.6", "C++"});
  const base::Bytes login = Frame(wire::LoginRequest{std::string(zone)});
  bytes.insert(bytes.end(), login.begin(), login.end());
  return bytes;
}

base::Bytes Padded(std::size_t bytes, std::size_t compressionThreshold) {
  return Frame(wire::Extension{"ping", {{"x", wire::Text{std::string(bytes, 'x')}}}}, compressionThreshold);
}

}  // namespace

struct HostileClients::Client {
  Kind kind;
  int socket = -1;
  base::Bytes pending;  // What is still to be sent of what it has said.
  Clock::time_point nextMove;
  int opened = 0;
};

HostileClients::HostileClients(const wire::Address& address, int eachKind, std::vector<std::string> victims)
    : victims(std::move(victims)), thread([this, port = address.port, eachKind] { Run(port, eachKind); }) {}

HostileClients::~HostileClients() {
  stop = true;
  thread.join();
}

void HostileClients::Run(std::uint16_t port, int eachKind) {
  base::Random random(3);
  const base::Bytes bomb = Padded(455'000, 0);
  const base::Bytes large = Padded(60'000, 0);
  const base::Bytes ping = Padded(0, wire::kNeverCompress);
  const base::Bytes staller(large.begin(), large.begin() + std::ssize(large) / 2);
  const base::Bytes shop =
      Frame(wire::Extension{NetworkConstants::UPDATE_DATA,
                            {{NetworkConstants::USER_ID, "hostile"},
                             {NetworkConstants::DATABASE_OPERATION_TYPE, "read_shop_details"}}});

  std::vector<Client> clients;
  for (const Kind kind : {Kind::Bomber, Kind::Flooder, Kind::Staller, Kind::NonReader, Kind::Impostor}) {
    for (int each = 0; each < eachKind; ++each) clients.push_back({kind});
  }
  const auto close = [](Client& client) {
    ::close(std::exchange(client.socket, -1));
    client.pending.clear();
    client.nextMove = Clock::now() + kPause;
  };
  const auto open = [&](Client& client) {
    client.socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (connect(client.socket, reinterpret_cast<sockaddr*>(&server), sizeof server) != 0)
      return close(client);
    ++client.opened;
    ++connections;
    const bool inGame = client.kind == Kind::Impostor;
    client.pending = Greeting(inGame ? SFSCustom::GAMEPLAY_ZONE : SFSCustom::UI_ZONE);
    if (client.kind == Kind::Staller)
      client.pending.insert(client.pending.end(), staller.begin(), staller.end());
  };
  // Returns whether the connection is still open.
  const auto flush = [&](Client& client) {
    if (client.pending.empty()) return true;
    const ssize_t sent =
        send(client.socket, client.pending.data(), client.pending.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    if (sent < 0) return errno == EAGAIN;
    client.pending.erase(client.pending.begin(), client.pending.begin() + sent);
    return true;
  };
  std::array<char, 1 << 16> unread;
  const auto drain = [&](Client& client) {
    const ssize_t read = recv(client.socket, unread.data(), unread.size(), MSG_DONTWAIT);
    return read > 0 || (read < 0 && errno == EAGAIN);
  };

  while (!stop) {
    const auto now = Clock::now();
    for (Client& client : clients) {
      if (client.socket < 0) {
        if (now >= client.nextMove && client.opened < kMostConnectionsEach) open(client);
        continue;
      }
      const bool reads = client.kind != Kind::NonReader;
      if (reads && !drain(client)) {
        close(client);
        continue;
      }
      if (client.pending.empty() && now >= client.nextMove) {
        switch (client.kind) {
          case Kind::Bomber: client.pending = random.Range(0, 2) ? bomb : large; break;
          case Kind::Flooder:
            for (int times = 0; times < 64; ++times)
              client.pending.insert(client.pending.end(), ping.begin(), ping.end());
            break;
          case Kind::Staller: break;
          case Kind::NonReader:
            client.pending = shop;
            client.nextMove = now + kNonReaderPeriod;
            break;
          case Kind::Impostor:
            client.pending = Frame(
                wire::Extension{NetworkConstants::JOIN_ROOM,
                                {{NetworkConstants::USER_ID, victims[random.Range(0, std::ssize(victims))]},
                                 {NetworkConstants::GROUP_ID, "tier9"}}});
            client.nextMove = now + kImpostorPeriod;
            break;
        }
      }
      if (!flush(client)) close(client);
    }
    std::this_thread::sleep_for(kStep);
  }
  for (Client& client : clients) {
    if (client.socket >= 0) ::close(client.socket);
  }
}
