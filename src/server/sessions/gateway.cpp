/*
 * Stands between raw connections and the zones: it buffers what each connection sends, cuts it
 * into requests, hands them to the zone that the connection is logged in to, and collects the
 * replies. Receive only stores bytes; Serve reads and answers them within a budget per connection
 * and per address. Tick dismisses connections that break the limits and takes closed ones out of
 * their zone. TakeOutput then hands over the replies and forgets a connection once it is both
 * closed and out of its zone, so a closed connection that is still in a zone needs a Tick before
 * it goes.
 */
#include "server/sessions/gateway.h"

#include <malloc.h>

#include "base/log.h"
#include "base/text.h"

namespace server {
namespace {

// A client at home speaks every four minutes.
constexpr double kIdleSecondsInZone = 15 * 60;
constexpr double kIdleSecondsOutside = 60;
// Freed buffers of this much together are handed back to the system.
constexpr std::int64_t kTrimmedBytes = 8 << 20;

// The machine's own address is shared by its games, and a connection inside the process has none.
bool HasLimitsOfItsOwn(const std::string& address) {
  // The last form is a loopback IPv4 address as an IPv6 socket shows it.
  const bool isOwnMachine =
      address.starts_with("127.") || address == "::1" || address.starts_with("::ffff:127.");
  return !address.empty() && !isOwnMachine;
}

}  // namespace

Gateway::Gateway(const Services& services, std::vector<Zone*> zones)
    : services(services), limits(services.config.limits), zones(std::move(zones)) {}

void Gateway::Connect(ConnectionId id, std::string address) {
  const auto reader = wire::FrameReader(limits.largestRequest, limits.mostValues);
  // A map entry stays where it is until it is erased, so the `admits` callback below can hold a
  // reference to it for as long as the session lives.
  Connection& added =
      connections.emplace(id, Connection{Session(id), reader, std::move(address)}).first->second;
  added.session.lastHeard = services.timeline.Now();
  added.work = limits.workPerTick;
  added.logSource = added.address.empty() ? fmt::format("connection {}", id) : added.address;
  // The machine's own address gets this check too, although it is exempt from the limits on
  // connections and work.
  if (!added.address.empty()) {
    added.session.admits = [this, &added](const std::string& userId) {
      return AdmitsNewPlayer(added.address, userId);
    };
  }
  // The count goes up only for an address with limits of its own, because && stops before it
  // otherwise. A connection over the limit is counted as well, until Forget takes it off: with a
  // limit of 10, the eleventh is closed and the count stays at 11 until then.
  if (HasLimitsOfItsOwn(added.address) &&
      ++addressConnections[added.address] > limits.mostConnectionsPerAddress) {
    const auto charging = ChargeLog(added);
    Close(id, added, "its address holds as many connections as it may");
  }
}

void Gateway::Receive(ConnectionId id, base::ByteView bytes) {
  const auto found = connections.find(id);
  if (found == connections.end() || found->second.session.IsClosed()) return;
  Connection& connection = found->second;
  const auto charging = ChargeLog(connection);
  connection.reader.Feed(bytes);
  // Later bytes don't move this time on, so a frame that trickles in is still measured from its
  // start. Only a completed frame or an empty buffer resets it.
  if (!connection.partialSince) connection.partialSince = services.timeline.Now();
  if (std::cmp_greater(connection.reader.Waiting(), limits.mostWaitingBytes)) {
    Close(id, connection, "it sends more than it may, faster than it may");
  }
}

void Gateway::Disconnect(ConnectionId id) {
  const auto found = connections.find(id);
  if (found == connections.end()) return;
  // Must come before Forget, which destroys the session that the zone is told about.
  LeaveZone(found->second);
  Forget(found);
}

void Gateway::Forget(std::map<ConnectionId, Connection>::iterator entry) {
  // An address without limits of its own was never counted, so it isn't found here. An address
  // that falls to zero is dropped, which keeps the map no larger than the set of connected
  // addresses.
  if (const auto held = addressConnections.find(entry->second.address); held != addressConnections.end()) {
    if (--held->second == 0) addressConnections.erase(held);
  }
  connections.erase(entry);
}

void Gateway::Serve() {
  addressWork.clear();
  // Each tick begins one connection further on.
  const auto first = connections.upper_bound(servedFirst);
  // With ids 3, 5 and 9 and servedFirst at 3, the order is 5, 9, 3. Serving may close a connection
  // but doesn't erase its entry, so `first` stays valid through both loops.
  for (auto entry = first; entry != connections.end(); ++entry) Serve(entry->first, entry->second);
  for (auto entry = connections.begin(); entry != first; ++entry) Serve(entry->first, entry->second);
  servedFirst = first == connections.end() ? 0 : first->first;
}

int* Gateway::AddressWork(const Connection& connection) {
  if (!HasLimitsOfItsOwn(connection.address)) return nullptr;
  return &addressWork.try_emplace(connection.address, limits.workPerAddress).first->second;
}

// Every connection has the same budget in each tick, so that however much one of them sends, the others
// are answered in the same tick as ever.
void Gateway::Serve(ConnectionId id, Connection& connection) {
  const auto charging = ChargeLog(connection);
  Session& session = connection.session;
  // Unused work isn't saved up, but a debt is carried over. With 100 units per tick, a connection
  // that ended at -250 goes to -150, then -50, and is served again at 50 in the third tick.
  connection.work = std::min(connection.work + limits.workPerTick, limits.workPerTick);
  int* const shared = AddressWork(connection);
  try {
    while (!session.IsClosed() && connection.work > 0 && (!shared || *shared > 0)) {
      auto body = connection.reader.Next();
      if (!body) break;
      const int workBefore = connection.work;
      // The price is known only once the frame is read, so the last request may push the budget
      // below zero. At 1000 bytes per unit, a body of 2500 bytes costs 1 + 2 = 3 units.
      connection.work -= 1 + static_cast<int>(connection.reader.LastBodySize()) / limits.bytesPerWorkUnit;
      session.lastHeard = services.timeline.Now();
      connection.partialSince.reset();
      if (const auto request = wire::ReadRequest(std::move(*body))) {
        const std::int64_t recordsBefore = services.players.RecordsHandled();
        std::visit([&](const auto& message) { Handle(connection, message); }, *request);
        // Adds the store's work for this request alone, taken as the growth of its running counter
        // while the request was handled.
        connection.work -=
            static_cast<int>((services.players.RecordsHandled() - recordsBefore) / limits.recordsPerWorkUnit);
      }
      // The address pays what the connection paid. Its overdraft ends with the tick, since
      // addressWork is cleared at the start of the next one.
      if (shared) *shared -= workBefore - connection.work;
    }
  } catch (const wire::Error& error) {
    // Reached by a malformed frame or request and by a login before the handshake. A wire::Error
    // from a zone's handling of an extension is caught in Handle and counts as a refusal instead.
    Close(id, connection, error.what());
    return;
  }
  const bool hasMore = connection.reader.Waiting() > 0;
  if (!hasMore) connection.partialSince.reset();
  if (hasMore && !connection.partialSince) connection.partialSince = services.timeline.Now();
  // Requests are left waiting only when the budget ran out, its own or its address's.
  if (hasMore && (connection.work <= 0 || (shared && *shared <= 0))) {
    // Keeps the start of an unbroken backlog; a single tick that ends without one resets it. A
    // connection can also fall behind because others at its address used up the shared budget.
    if (!connection.backlogSince) connection.backlogSince = services.timeline.Now();
  } else {
    connection.backlogSince.reset();
  }
}

void Gateway::Tick() {
  const Moment now = services.timeline.Now();
  for (auto& [id, connection] : connections) {
    const auto charging = ChargeLog(connection);
    if (!connection.session.IsClosed()) Police(id, connection, now);
    if (connection.session.IsClosed()) LeaveZone(connection);
  }
  HoldToCeiling();
  // By then the bucket would be full again, so forgetting it changes nothing. With 5 ids at once
  // and 60 seconds for each, that is after 300 seconds.
  std::erase_if(allowances, [&](const auto& entry) {
    return now - entry.second.at > limits.newIdsAtOnce * limits.newIdSeconds;
  });
  // A quota that would be full again is forgotten, once it has told what it left out.
  std::erase_if(logQuotas, [&](const auto& entry) {
    const auto& [source, quota] = entry;
    if (now - quota.at <= limits.logLinesAtOnce * limits.logLineSeconds) return false;
    if (quota.leftOut > 0) base::log::Info("Left out {} lines about {}", quota.leftOut, source);
    return true;
  });
}

base::log::Charging Gateway::ChargeLog(const Connection& connection) {
  const Moment now = services.timeline.Now();
  // Connections from one address share a quota, so reconnecting doesn't bring a fresh one. The
  // initial value is used only when the source has no entry yet.
  const auto entry =
      logQuotas.try_emplace(connection.logSource, base::log::Quota{double(limits.logLinesAtOnce), now}).first;
  return base::log::Charging(entry->second, now, limits.logLinesAtOnce, limits.logLineSeconds);
}

void Gateway::Police(ConnectionId id, Connection& connection, Moment now) {
  Session& session = connection.session;
  // Measured from the last complete frame, not from the last bytes to arrive.
  const double patience = connection.zone ? kIdleSecondsInZone : kIdleSecondsOutside;
  if (now - session.lastHeard > patience) {
    session.Dismiss(wire::Disconnected::kIdle);
  } else if (connection.refusalsRunning >= limits.mostRefusalsRunning) {
    base::log::Warning("Dismissing connection {}: it asks for nothing but what it is refused", id);
    session.Dismiss(wire::Disconnected::kKick);
  } else if (connection.backlogSince && now - *connection.backlogSince > limits.longestBacklogSeconds) {
    base::log::Warning("Dismissing connection {}: it keeps sending more than it may", id);
    session.Dismiss(wire::Disconnected::kKick);
  } else if (!connection.backlogSince && connection.partialSince &&
             now - *connection.partialSince > limits.longestPartialFrameSeconds) {
    // A frame that does not come to an end holds memory as long as it lasts.
    base::log::Warning("Dismissing connection {}: it has left a frame unfinished", id);
    session.Dismiss(wire::Disconnected::kIdle);
  }
}

std::vector<Output> Gateway::TakeOutput() {
  std::vector<Output> outputs;
  for (auto entry = connections.begin(); entry != connections.end();) {
    auto& [id, connection] = *entry;
    // The members are filled in order, so the last replies are taken before the closing is decided
    // and leave together with it.
    Output output{id, connection.session.TakeOutput(), connection.session.IsClosed() && !connection.zone};
    // Taken before Forget, which erases the entry and invalidates its iterator.
    const auto next = std::next(entry);
    if (output.close) Forget(entry);
    entry = next;
    if (output.close || !output.bytes.empty()) outputs.push_back(std::move(output));
  }
  return outputs;
}

// Only lists every connection as one to close; the entries and their zones are left untouched.
std::vector<Output> Gateway::DropAll() const {
  std::vector<Output> outputs;
  for (const auto& [id, connection] : connections) outputs.push_back({.connection = id, .close = true});
  return outputs;
}

std::vector<ConnectionId> Gateway::Shed(int count) {
  std::vector<std::pair<int, Moment>> candidates;  // By connection: its rank, then when it was last heard.
  std::vector<ConnectionId> ids;
  for (const auto& [id, connection] : connections) {
    // Connections outside a zone go first, then those in the first zone. Those in any other zone
    // have rank 2 and are never shed.
    const int rank = connection.zone == nullptr ? 0 : connection.zone == zones.front() ? 1 : 2;
    const bool isQuiet =
        services.timeline.Now() - connection.session.lastHeard >= limits.quietSecondsBeforeShedding;
    if (rank < 2 && isQuiet) {
      ids.push_back(id);
      candidates.emplace_back(rank, connection.session.lastHeard);
    }
  }
  std::vector<std::size_t> order(ids.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  // Pairs compare by rank first and then by time, so within a rank the one silent longest goes
  // first.
  std::ranges::sort(order, [&](std::size_t a, std::size_t b) { return candidates[a] < candidates[b]; });

  std::vector<ConnectionId> shed;
  for (const std::size_t i : order) {
    if (std::ssize(shed) >= count) break;
    // Erases the entry at once, so TakeOutput won't report it. The returned ids are the caller's
    // only notice of these connections.
    Disconnect(ids[i]);
    shed.push_back(ids[i]);
  }
  if (!shed.empty()) base::log::Warning("Shed {} idle connections to make room for new ones", shed.size());
  return shed;
}

std::int64_t Gateway::WaitingBytes() const {
  std::int64_t bytes = 0;
  for (const auto& [id, connection] : connections) bytes += connection.reader.Held();
  return bytes;
}

void Gateway::Handle(Connection& connection, const wire::HandshakeRequest&) {
  connection.greeted = true;
  connection.session.Notify(
      wire::HandshakeReply{services.random.Uuid(), Session::kCompressionThreshold, limits.largestRequest});
}

void Gateway::Handle(Connection& connection, const wire::LoginRequest& login) {
  if (!connection.greeted) throw wire::Error("a login before the handshake");
  Session& session = connection.session;
  const auto zone = std::ranges::find(zones, login.zone, &Zone::Name);
  // The connection stays open, and stays in the zone it was in, if any.
  if (zone == zones.end())
    return session.Notify(wire::LoginRefused{{wire::Refusal::kUnknownZone, {login.zone}}});

  // A second login moves the session, so the old zone is left before the new one is entered.
  LeaveZone(connection);
  // Set before Enter, so that LeaveZone still reaches the zone if Enter throws.
  connection.zone = *zone;
  connection.zone->Enter(session);
  session.Notify(wire::LoginAccepted{login.zone, session.Id(), session.Name()});
}

void Gateway::Handle(Connection& connection, const wire::LogoutRequest&) {
  // Copied first, because LeaveZone clears the pointer. Without a login the name is empty and the
  // reply is sent all the same.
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
    connection.refusalsRunning = 0;
    return;
  } catch (const Refused& refusal) {
    report(refusal);
  } catch (const wire::Error& error) {
    report(error);
  }
  const Moment now = services.timeline.Now();
  // Refusals fade with time, and one accepted request clears them. At 5 running and 0.5 forgiven
  // per second, a refusal 4 seconds later gives 1 + (5 - 2) = 4.
  connection.refusalsRunning =
      1 + std::max(0.0, connection.refusalsRunning -
                            (now - connection.refusedAt) * limits.refusalsForgivenPerSecond);
  connection.refusedAt = now;
}

void Gateway::LeaveZone(Connection& connection) {
  // The pointer is cleared before Leave is called, so repeated calls do nothing and a zone is left
  // once for each login.
  if (Zone* const zone = std::exchange(connection.zone, nullptr)) zone->Leave(connection.session);
}

void Gateway::Close(ConnectionId id, Connection& connection, std::string_view reason) {
  base::log::Warning("Closing connection {}: {}", id, reason);
  // The entry stays in the map, so this may be called while looping over the connections. The
  // fresh reader drops whatever was still waiting.
  connection.session.Close();
  connection.reader = wire::FrameReader();
}

// A bucket for each address, which fills up again with time.
bool Gateway::AdmitsNewPlayer(const std::string& address, const std::string& userId) {
  if (services.players.Exists(userId)) return true;
  const Moment now = services.timeline.Now();
  const auto [entry, isNew] = allowances.try_emplace(address, Allowance{double(limits.newIdsAtOnce), now});
  Allowance& allowance = entry->second;
  // Fractions are kept: with 60 seconds for each id, an empty bucket holds 1.5 after 90 seconds,
  // admits one player and keeps 0.5. A refused attempt costs nothing.
  allowance.ids =
      std::min<double>(limits.newIdsAtOnce, allowance.ids + (now - allowance.at) / limits.newIdSeconds);
  allowance.at = now;
  if (allowance.ids < 1) {
    base::log::Warning("Refused a new player from {}: it has started too many", address);
    return false;
  }
  allowance.ids -= 1;
  return true;
}

// Over the ceiling, the connections that hold most give way.
void Gateway::HoldToCeiling() {
  std::int64_t waiting = WaitingBytes();
  if (waiting > limits.mostWaitingBytesInAll) {
    std::vector<std::pair<std::size_t, ConnectionId>> holders;
    for (const auto& [id, connection] : connections) holders.emplace_back(connection.reader.Held(), id);
    // Largest first, so that as few connections as possible are closed. The sizes are copied
    // beforehand because Close empties the reader.
    std::ranges::sort(holders, std::greater());
    for (const auto& [held, id] : holders) {
      if (waiting <= limits.mostWaitingBytesInAll) break;
      Connection& connection = connections.at(id);
      const auto charging = ChargeLog(connection);
      Close(id, connection, "the server holds too much of what its clients have sent");
      // Tick's own loop has already run by now, so without this the connection would linger until
      // the next Tick.
      LeaveZone(connection);
      waiting -= static_cast<std::int64_t>(held);
    }
  }
  // The allocator keeps what is freed for the next allocations, unless told otherwise.
  if (waiting < waitingAfterTrim - kTrimmedBytes) {
    malloc_trim(0);
    waitingAfterTrim = waiting;
  }
  // Holds the highest level since the last trim, so memory is handed back after a real fall and
  // not in every tick. After a peak of 20 MiB, a fall to 11 MiB trims and makes 11 MiB the new
  // mark.
  waitingAfterTrim = std::max(waitingAfterTrim, waiting);
}

}  // namespace server
