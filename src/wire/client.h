#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/event.h"
#include "wire/frame.h"
#include "wire/messages.h"
#include "wire/transport.h"

namespace wire {

// One connection to a game server, for one zone.
//
// Nothing happens between calls of ProcessEvents: that is where the state below changes and where every event
// is raised. A handler may do anything, including removing listeners and letting go of the client.
class Client : public std::enable_shared_from_this<Client> {
 public:
  // Reasons for a lost connection, besides the server's "idle", "kick" and "ban".
  static constexpr std::string_view kManualReason = "manual";
  static constexpr std::string_view kUnknownReason = "unknown";

  // Starts the handshake; `onConnection` tells how it went.
  static std::shared_ptr<Client> Connect(std::unique_ptr<Transport> transport, std::string zone);

  // Without a connection, requests are dropped with a warning.
  void Login(std::string userName);
  void Logout();
  void Send(std::string_view command, Object params);
  // To the last joined room; to the zone when there is none.
  void SendToRoom(std::string_view command, Object params);

  // Closes the connection once what was sent has gone out. The next pump reports it lost for kManualReason.
  void Disconnect();
  // The same without any further event: for a client that has been replaced.
  void Close();

  void ProcessEvents();
  void RemoveAllEventListeners();

  bool IsConnected() const { return state == State::Connected; }
  // Whether nothing more will come of it, not even an event.
  bool IsClosed() const { return state == State::Closed; }
  const std::string& ConfiguredZone() const { return configuredZone; }
  // Empty unless logged in.
  const std::string& CurrentZone() const { return currentZone; }
  const User& MySelf() const { return myself; }
  const std::optional<Room>& LastJoinedRoom() const { return room; }
  const std::vector<User>& UsersInRoom() const { return users; }

  base::Event<bool> onConnection;                    // Whether the handshake was answered.
  base::Event<const std::string&> onConnectionLost;  // The reason.
  base::Event<> onLogin;
  base::Event<const std::string&> onLoginError;
  base::Event<> onLogout;
  base::Event<const Room&> onRoomJoin;
  base::Event<const std::string&> onRoomJoinError;
  base::Event<const User&> onUserEnterRoom;
  base::Event<const User&> onUserExitRoom;
  // An Error that leaves a handler means a malformed response: it is logged, and the response is dropped.
  base::Event<const Extension&> onExtensionResponse;

 private:
  enum class State { Connecting, Connected, Disconnecting, Closed };

  Client(std::unique_ptr<Transport> transport, std::string zone);

  void SendRequest(const Request& request, std::string_view name);
  std::optional<Notice> NextNotice();
  void End(std::string_view reason);
  void LeaveZone();

  void Handle(const HandshakeReply& reply);
  void Handle(const LoginAccepted& login);
  void Handle(const LoginRefused& refusal);
  void Handle(const LoggedOut&);
  void Handle(const RoomJoined& joined);
  void Handle(const JoinRefused& refusal);
  void Handle(const UserEntered& entered);
  void Handle(const UserLeft& left);
  void Handle(const Disconnected& disconnected);
  void Handle(const Extension& extension);

  std::unique_ptr<Transport> transport;  // Null once the connection has ended.
  FrameReader reader;
  State state = State::Connecting;
  std::size_t compressionThreshold = kNeverCompress;
  std::size_t maxMessageSize = kDefaultMaxFrameSize;
  std::string configuredZone;
  std::string currentZone;
  User myself;
  std::optional<Room> room;
  std::vector<User> users;
};

}  // namespace wire
