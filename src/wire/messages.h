#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "wire/value.h"

// The bodies of frames, as plain structs. A client sends a Request and reads a Notice; a server does the
// opposite.
namespace wire {

struct Room {
  int id = 0;
  std::string name;
  std::string group;
  bool isGame = true;
  bool isHidden = false;
  bool hasPassword = false;
  std::int16_t userCount = 0;
  std::int16_t maxUsers = 0;
  bool operator==(const Room&) const = default;
};

struct User {
  int id = 0;
  std::string name;
  std::int16_t privilege = 0;
  std::int16_t playerId = 0;  // 1 or 2 in a game room.
  bool operator==(const User&) const = default;
};

// A command of the game, in either direction. Without a room it belongs to the zone.
struct Extension {
  std::string command;
  Object params;
  std::optional<int> roomId;
  bool operator==(const Extension&) const = default;
};

struct HandshakeRequest {
  std::string apiVersion;
  std::string clientKind;
  bool operator==(const HandshakeRequest&) const = default;
};

struct LoginRequest {
  std::string zone;
  std::string userName;
  std::string password;
  bool operator==(const LoginRequest&) const = default;
};

struct LogoutRequest {
  bool operator==(const LogoutRequest&) const = default;
};

using Request = std::variant<HandshakeRequest, LoginRequest, LogoutRequest, Extension>;

struct HandshakeReply {
  std::string token;
  int compressionThreshold = 0;
  int maxMessageSize = 0;
  bool operator==(const HandshakeReply&) const = default;
};

struct LoginAccepted {
  std::string zone;
  int userId = 0;
  std::string userName;
  bool operator==(const LoginAccepted&) const = default;
};

// Why a login or a join was refused.
struct Refusal {
  static constexpr std::int16_t kUnknownZone = 1;
  static constexpr std::int16_t kRoomFull = 20;

  std::int16_t code = 0;
  std::vector<std::string> details;

  std::string Describe() const;
  bool operator==(const Refusal&) const = default;
};
struct LoginRefused : Refusal {};
struct JoinRefused : Refusal {};

struct LoggedOut {
  std::string zone;
  bool operator==(const LoggedOut&) const = default;
};

struct RoomJoined {
  Room room;
  std::vector<User> users;  // The player included.
  bool operator==(const RoomJoined&) const = default;
};

struct UserEntered {
  int roomId = 0;
  User user;
  bool operator==(const UserEntered&) const = default;
};

struct UserLeft {
  int roomId = 0;
  int userId = 0;
  bool operator==(const UserLeft&) const = default;
};

struct Disconnected {
  enum Reason : std::uint8_t { kIdle, kKick, kBan };
  Reason reason = kIdle;
  bool operator==(const Disconnected&) const = default;
};

using Notice = std::variant<HandshakeReply, LoginAccepted, LoginRefused, LoggedOut, RoomJoined, JoinRefused,
                            UserEntered, UserLeft, Disconnected, Extension>;

Object WriteRequest(const Request& request);
Object WriteNotice(const Notice& notice);

// Nothing for an action that we do not know. Throws Error for a known one of the wrong shape. A request's
// parameters are moved out of its body, not copied.
std::optional<Request> ReadRequest(Object body);
std::optional<Notice> ReadNotice(const Object& body);

}  // namespace wire
