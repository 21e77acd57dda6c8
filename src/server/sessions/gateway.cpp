#include "server/sessions/gateway.h"

#include "base/log.h"
#include "base/text.h"

namespace server {
namespace {

constexpr int kLargestMessage = 500'000;
// A client at home speaks every four minutes.
constexpr double kIdleSecondsInZone = 15 * 60;
constexpr double kIdleSecondsOutside = 60;

}  // namespace

Gateway::Gateway(const Timeline& timeline, base::Random& random, std::vector<Zone*> zones)
    : timeline(timeline), random(random), zones(std::move(zones)) {}

void Gateway::Connect(ConnectionId id) {
  const auto added =
      connections.emplace(id, Connection{Session(id), wire::FrameReader(kLargestMessage)}).first;
  added->second.session.lastHeard = timeline.Now();
}

void Gateway::Receive(ConnectionId id, base::ByteView bytes) {
  const auto found = connections.find(id);
  if (found == connections.end() || found->second.session.IsClosed()) return;
  Connection& connection = found->second;
  connection.reader.Feed(bytes);
  try {
    while (!connection.session.IsClosed()) {
      const auto body = connection.reader.Next();
      if (!body) break;
      connection.session.lastHeard = timeline.Now();
      if (const auto request = wire::ReadRequest(*body)) {
        std::visit([&](const auto& message) { Handle(connection, message); }, *request);
      }
    }
  } catch (const wire::Error& error) {
    base::log::Warning("Closing connection {}: {}", id, error.what());
    connection.session.Close();
  }
}

void Gateway::Disconnect(ConnectionId id) {
  const auto found = connections.find(id);
  if (found == connections.end()) return;
  LeaveZone(found->second);
  connections.erase(found);
}

void Gateway::Tick() {
  for (auto& [id, connection] : connections) {
    const double patience = connection.zone ? kIdleSecondsInZone : kIdleSecondsOutside;
    if (timeline.Now() - connection.session.lastHeard > patience) {
      connection.session.Dismiss(wire::Disconnected::kIdle);
    }
    if (connection.session.IsClosed()) LeaveZone(connection);
  }
}

std::vector<Output> Gateway::TakeOutput() {
  std::vector<Output> outputs;
  for (auto entry = connections.begin(); entry != connections.end();) {
    auto& [id, connection] = *entry;
    Output output{id, connection.session.TakeOutput(), connection.session.IsClosed() && !connection.zone};
    entry = output.close ? connections.erase(entry) : std::next(entry);
    if (output.close || !output.bytes.empty()) outputs.push_back(std::move(output));
  }
  return outputs;
}

std::vector<Output> Gateway::DropAll() const {
  std::vector<Output> outputs;
  for (const auto& [id, connection] : connections) outputs.push_back({.connection = id, .close = true});
  return outputs;
}

void Gateway::Handle(Connection& connection, const wire::HandshakeRequest&) {
  connection.greeted = true;
  connection.session.Notify(
      wire::HandshakeReply{random.Uuid(), Session::kCompressionThreshold, kLargestMessage});
}

void Gateway::Handle(Connection& connection, const wire::LoginRequest& login) {
  if (!connection.greeted) throw wire::Error("a login before the handshake");
  Session& session = connection.session;
  const auto zone = std::ranges::find(zones, login.zone, &Zone::Name);
  if (zone == zones.end())
    return session.Notify(wire::LoginRefused{{wire::Refusal::kUnknownZone, {login.zone}}});

  LeaveZone(connection);
  connection.zone = *zone;
  connection.zone->Enter(session);
  session.Notify(wire::LoginAccepted{login.zone, session.Id(), session.Name()});
}

void Gateway::Handle(Connection& connection, const wire::LogoutRequest&) {
  const std::string zone(connection.zone ? connection.zone->Name() : "");
  LeaveZone(connection);
  connection.session.Notify(wire::LoggedOut{zone});
}

void Gateway::Handle(Connection& connection, const wire::Extension& request) {
  const auto report = [&](const std::exception& error) {
    base::log::Warning("Refused \"{}\" from connection {}: {}", base::FirstCharacters(request.command, 40),
                       connection.session.Id(), error.what());
  };
  try {
    if (!connection.zone) throw Refused("it is not logged in");
    connection.zone->Handle(connection.session, request);
  } catch (const Refused& refusal) {
    report(refusal);
  } catch (const wire::Error& error) {
    report(error);
  }
}

void Gateway::LeaveZone(Connection& connection) {
  if (Zone* const zone = std::exchange(connection.zone, nullptr)) zone->Leave(connection.session);
}

}  // namespace server
