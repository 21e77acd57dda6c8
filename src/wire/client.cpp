/*
 * Runs the client's side of a connection. Requests go out at once through SendRequest, while
 * incoming bytes wait until ProcessEvents feeds them to the reader and passes each notice to a
 * Handle overload, which updates the state before it raises an event. End closes the session with
 * an event, Close without one. A null transport also serves as the stop signal: from then on the
 * pump reads nothing more.
 */
#include "wire/client.h"

#include <algorithm>

#include "base/log.h"

namespace wire {
namespace {

constexpr const char* kApiVersion = "1.8.6";
constexpr const char* kClientKind = "C++";

std::string_view NameOf(Disconnected::Reason reason) {
  switch (reason) {
    case Disconnected::kIdle: return "idle";
    case Disconnected::kKick: return "kick";
    case Disconnected::kBan: return "ban";
  }
  // ReadNotice casts the reason from a raw byte, so a value such as 7 matches no case and ends up
  // here.
  return Client::kUnknownReason;
}

}  // namespace

std::shared_ptr<Client> Client::Connect(std::unique_ptr<Transport> transport, std::string zone) {
  // The handshake bypasses SendRequest, which would drop it because the state is still Connecting.
  transport->Send(EncodeFrame(WriteRequest(HandshakeRequest{kApiVersion, kClientKind})));
  return std::shared_ptr<Client>(new Client(std::move(transport), std::move(zone)));
}

Client::Client(std::unique_ptr<Transport> transport, std::string zone)
    : transport(std::move(transport)), configuredZone(std::move(zone)) {}

void Client::Login(std::string userName) {
  SendRequest(LoginRequest{configuredZone, std::move(userName)}, "login");
}

void Client::Logout() { SendRequest(LogoutRequest{}, "logout"); }

void Client::Send(std::string_view command, Object params) {
  SendRequest(Extension{std::string(command), std::move(params)}, command);
}

void Client::SendToRoom(std::string_view command, Object params) {
  Extension extension{std::string(command), std::move(params)};
  // Without a room the id stays empty, and WriteRequest sends -1 in its place.
  if (room) extension.roomId = room->id;
  SendRequest(extension, command);
}

void Client::SendRequest(const Request& request, std::string_view name) {
  if (!IsConnected()) return base::log::Warning("Not connected: \"{}\" was not sent", name);
  try {
    const base::Bytes frame = EncodeFrame(WriteRequest(request), compressionThreshold);
    // The limit applies to the whole frame, after compression and with its header. The throw lands
    // in the catch below, so callers see only a log entry.
    if (frame.size() > maxMessageSize) throw Error("it is bigger than the server allows");
    transport->Send(frame);
  } catch (const Error& error) {
    base::log::Error("Cannot send \"{}\": {}", name, error.what());
  }
}

void Client::Disconnect() {
  transport.reset();
  // Only an established connection has a loss to report: from Connecting this goes straight to
  // Closed, and no event follows. A second call keeps a report that is still pending.
  state = IsConnected() || state == State::Disconnecting ? State::Disconnecting : State::Closed;
}

void Client::Close() {
  RemoveAllEventListeners();
  transport.reset();
  state = State::Closed;
  LeaveZone();
}

void Client::ProcessEvents() {
  // A handler may release the last outside pointer to this client, so this one keeps it alive
  // until the pump is done.
  const auto keepAlive = shared_from_this();
  if (state == State::Disconnecting) End(kManualReason);
  if (transport) reader.Feed(transport->Receive());
  while (const auto notice = NextNotice()) {
    std::visit([this](const auto& message) { Handle(message); }, *notice);
  }
  if (transport && transport->HasEnded()) End(kUnknownReason);
}

std::optional<Notice> Client::NextNotice() {
  if (!transport) return std::nullopt;
  try {
    while (const auto body = reader.Next()) {
      // A body with an unknown action is skipped here, since an empty result would stop the pump's
      // loop early.
      if (auto notice = ReadNotice(*body)) return notice;
    }
  } catch (const Error& error) {
    base::log::Error("Closing the connection to the server: {}", error.what());
    End(kUnknownReason);
  }
  return std::nullopt;
}

void Client::End(std::string_view reason) {
  transport.reset();
  LeaveZone();
  // The state is already Closed when listeners run; its old value tells a failed handshake from a
  // lost connection.
  if (std::exchange(state, State::Closed) == State::Connecting) {
    onConnection.SafeInvoke(false);
  } else {
    onConnectionLost.SafeInvoke(std::string(reason));
  }
}

void Client::LeaveZone() {
  currentZone.clear();
  myself = {};
  room.reset();
  users.clear();
}

void Client::RemoveAllEventListeners() {
  const auto clear = [](auto&... events) { (events.Clear(), ...); };
  clear(onConnection, onConnectionLost, onLogin, onLoginError, onLogout, onRoomJoin, onRoomJoinError,
        onUserEnterRoom, onUserExitRoom, onExtensionResponse);
}

void Client::Handle(const HandshakeReply& reply) {
  if (state != State::Connecting) return;
  // Zero or less keeps the default: no compression, and frames of up to 4 << 20 = 4194304 bytes.
  if (reply.compressionThreshold > 0) compressionThreshold = reply.compressionThreshold;
  if (reply.maxMessageSize > 0) maxMessageSize = reply.maxMessageSize;
  state = State::Connected;
  onConnection.SafeInvoke(true);
}

void Client::Handle(const LoginAccepted& login) {
  currentZone = login.zone;
  myself = {login.userId, login.userName};
  onLogin.SafeInvoke();
}

void Client::Handle(const LoginRefused& refusal) { onLoginError.SafeInvoke(refusal.Describe()); }

void Client::Handle(const LoggedOut&) {
  LeaveZone();
  onLogout.SafeInvoke();
}

void Client::Handle(const RoomJoined& joined) {
  room = joined.room;
  users = joined.users;
  // The login gave only an id and a name; the list also holds the privilege and the player id.
  if (const auto me = std::ranges::find(users, myself.id, &User::id); me != users.end()) myself = *me;
  onRoomJoin.SafeInvoke(joined.room);
}

void Client::Handle(const JoinRefused& refusal) { onRoomJoinError.SafeInvoke(refusal.Describe()); }

void Client::Handle(const UserEntered& entered) {
  if (!room || room->id != entered.roomId) return;
  std::erase_if(users, [&](const User& user) { return user.id == entered.user.id; });
  users.push_back(entered.user);
  room->userCount = static_cast<std::int16_t>(users.size());
  onUserEnterRoom.SafeInvoke(entered.user);
}

void Client::Handle(const UserLeft& left) {
  const auto found = std::ranges::find(users, left.userId, &User::id);
  if (!room || room->id != left.roomId || found == users.end()) return;
  // Copied, because erase invalidates the iterator and the event still needs the user.
  const User user = *found;
  users.erase(found);
  room->userCount = static_cast<std::int16_t>(users.size());
  if (user.id == myself.id) {
    room.reset();
    users.clear();
  }
  onUserExitRoom.SafeInvoke(user);
}

void Client::Handle(const Disconnected& disconnected) { End(NameOf(disconnected.reason)); }

void Client::Handle(const Extension& extension) {
  try {
    onExtensionResponse.SafeInvoke(extension);
  } catch (const Error& error) {
    base::log::Error("Dropped the reply \"{}\": {}", extension.command, error.what());
  }
}

}  // namespace wire
