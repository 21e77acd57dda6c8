/*
 * Runs a game server and its clients in one thread on a clock that moves only when a test says so.
 * Bytes pass through in-memory pipes: Step carries them to the server, ticks it and hands its
 * answers back, Exchange repeats that until all is quiet, and WaitUntil advances the clock between
 * exchanges. Each client request ends in an Exchange, so its replies are in the inbox on return.
 */
#include "test_server.h"

namespace server {
namespace {

constexpr double kStep = 0.05;

}  // namespace

TestServer::TestServer(Config config, std::uint64_t seed) : random(seed) {
  server.emplace(std::move(config), clock, random);
}

// Defined here, where TestClient is complete; the class in the header sees only its forward
// declaration.
TestServer::~TestServer() = default;

// The clients live in a list, so the returned reference stays valid as more connect. The first
// Exchange settles the connection before the login goes out.
TestClient& TestServer::Connect(std::string userId, std::string zone, std::string address) {
  TestClient& client = clients.emplace_back(*this, std::move(userId), std::move(zone), std::move(address));
  Exchange();
  client.connection->Login("");
  Exchange();
  return client;
}

TestClient& TestServer::AtHome(std::string userId) {
  TestClient& client = InLobby(std::move(userId));
  client.ReadProfile();
  return client;
}

std::unique_ptr<wire::Transport> TestServer::OpenRawConnection(std::string address) {
  wire::Pipe pipe(clock);
  serverEnds[server->Connect(std::move(address))] = pipe.ServerEnd();
  return pipe.ClientEnd();
}

void TestServer::Exchange() {
  // What waits for its connection's budget is answered in a later tick; a frame that never ends is not.
  constexpr int kQuietTicks = 64;
  // A tick with output starts the count again. With bytes waiting, 64 silent ticks in a row end
  // the loop, so half a frame cannot hang a test.
  for (int quiet = 0; quiet < kQuietTicks;) {
    if (Step()) {
      quiet = 0;
    } else if (server->WaitingBytes() == 0) {
      return;
    } else {
      ++quiet;
    }
  }
}

bool TestServer::Step() {
  std::erase_if(serverEnds, [&](const auto& entry) {
    const auto& [id, end] = entry;
    // Bytes are read before the end is noticed, so a client's last words still reach the server.
    if (const base::Bytes bytes = end->Receive(); !bytes.empty()) server->Receive(id, bytes);
    if (end->HasEnded()) server->Disconnect(id);
    return end->HasEnded();
  });
  const std::vector<Output> outputs = server->Tick();
  for (const Output& output : outputs) {
    // Throws if the connection is already erased, so an output that closes must be the last one
    // for its connection.
    serverEnds.at(output.connection)->Send(output.bytes);
    if (output.close) serverEnds.erase(output.connection);
  }
  for (TestClient& client : clients) client.connection->ProcessEvents();
  return !outputs.empty();
}

void TestServer::Wait(double seconds) {
  WaitUntil([] { return false; }, seconds);
}

std::optional<double> TestServer::WaitUntil(const std::function<bool()>& done, double limit) {
  Exchange();
  // Counting whole steps keeps rounding errors from adding up: a limit of 60 gives 1200 steps. The
  // condition is tested before the limit, so success on the last step counts.
  for (int steps = 0;; ++steps) {
    if (done()) return steps * kStep;
    if (steps >= std::lround(limit / kStep)) return std::nullopt;
    clock.Advance(std::chrono::duration<double>(kStep));
    Exchange();
  }
}

void TestServer::Restart() {
  // A copy, since emplace destroys the old server, and its settings with it, before it builds the
  // new one. Changes a test made through Settings carry over.
  const Config config = server->Settings();
  serverEnds.clear();
  server.emplace(config, clock, random);
  Exchange();
}

TestClient::TestClient(TestServer& server, std::string userId, std::string zone, std::string address)
    : server(server),
      userId(std::move(userId)),
      connection(wire::Client::Connect(server.OpenRawConnection(std::move(address)), std::move(zone))) {
  connection->onExtensionResponse.Add(this,
                                      [this](const wire::Extension& message) { inbox.push_back(message); });
  connection->onRoomJoinError.Add(this, [this](const std::string& error) { joinError = error; });
  connection->onConnectionLost.Add(this, [this](const std::string& reason) { lostBecause = reason; });
}

void TestClient::Send(std::string_view command, wire::Object params) {
  if (!params.Contains("user_id")) params.Put("user_id", userId);
  connection->SendToRoom(command, std::move(params));
  server.Exchange();
}

// The request travels as update_data, but its reply bears the name of the operation.
wire::Object TestClient::Ask(std::string_view operation, wire::Object params) {
  Send("update_data", params.Put("database_operation_type", operation));
  return Take(operation);
}

UserDetails TestClient::ReadProfile() {
  return Unpack<UserDetails>(Ask("read_user_details", {{"app_version", SFSCustom::APP_VERSION}}));
}

bool TestClient::Has(std::string_view command) const {
  return std::ranges::find(inbox, command, &wire::Extension::command) != inbox.end();
}

wire::Object TestClient::Take(std::string_view command) {
  const auto message = std::ranges::find(inbox, command, &wire::Extension::command);
  if (message == inbox.end()) throw std::runtime_error(fmt::format("{} got no \"{}\"", userId, command));
  wire::Object params = std::move(message->params);
  inbox.erase(message);
  return params;
}

wire::Object TestClient::Await(std::string_view command) {
  // A timeout is not checked here; Take then throws for want of the message.
  server.WaitUntil([&] { return Has(command); });
  return Take(command);
}

}  // namespace server
