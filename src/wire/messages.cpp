/*
 * Translates between the message structs and the generic objects that frames carry. A body holds a
 * controller in "c", an action in "a" and the parameters in "p"; Body builds it, and ActionOf
 * checks the first two. Writing picks an overload by the struct's type, while reading switches on
 * the action. Both directions must agree on the keys and on the position of array fields. Requests
 * and notices are read by separate functions, because the same action can stand for a different
 * struct in each.
 */
#include "wire/messages.h"

#include <fmt/format.h>

namespace wire {
namespace {

// These numbers go on the wire. Login, for one, serves as request, acceptance and refusal, so the
// action alone does not settle the struct.
enum class Action : std::int16_t {
  Handshake = 0,
  Login = 1,
  Logout = 2,
  JoinRoom = 4,
  Extension = 13,
  UserEntered = 1000,
  UserLeft = 1004,
  Disconnected = 1005,
};

constexpr int kNoRoom = -1;
// Typed, so that the value is held as a 16-bit number and not as an int.
constexpr std::int16_t kZero = 0;

constexpr std::uint8_t ControllerOf(Action action) { return action == Action::Extension ? 1 : 0; }

Object Body(Action action, Object params) {
  Object body{{"c", ControllerOf(action)}, {"a", static_cast<std::int16_t>(action)}};
  // Elements of an initializer list can only be copied, so the parameters are put in separately
  // and moved.
  body.Put("p", std::move(params));
  return body;
}

// Nothing when the action is addressed to a controller that does not have it.
std::optional<Action> ActionOf(const Object& body) {
  if (!body.Contains("c") || !body.Contains("a")) throw Error("a message names no action");
  // The enumeration has a fixed underlying type, so an unlisted number such as 99 survives the
  // cast and is left to the callers' switches.
  const auto action = static_cast<Action>(body.Get<std::int16_t>("a"));
  // Action 13 needs controller 1 and the others need 0, so 13 with controller 0 gives nothing.
  if (body.GetInt("c") != ControllerOf(action)) return std::nullopt;
  return action;
}

Array ToArray(const Room& room) {
  // The order is the format: ToRoom reads the first eight by position. The empty array is a ninth
  // element and a game room adds two zeros, which makes 9 or 11 in all.
  Array fields{room.id,          room.name,      room.group,    room.isGame, room.isHidden,
               room.hasPassword, room.userCount, room.maxUsers, Array()};
  // The game has no spectators.
  if (room.isGame) fields.insert(fields.end(), 2, kZero);
  return fields;
}

Array ToArray(const User& user) { return {user.id, user.name, user.privilege, user.playerId, Array()}; }

template <class... Fields>
void Unpack(const Array& array, Fields&... fields) {
  // Extra elements at the end are ignored, so a room's array of 9 or 11 fits its 8 fields. The
  // comma fold below runs from left to right, which keeps fields and elements in step.
  if (array.size() < sizeof...(fields)) throw Error("a room or a user lacks fields");
  auto next = array.begin();
  ((fields = next++->As<Fields>()), ...);
}

Room ToRoom(const Array& array) {
  Room room;
  Unpack(array, room.id, room.name, room.group, room.isGame, room.isHidden, room.hasPassword, room.userCount,
         room.maxUsers);
  return room;
}

User ToUser(const Array& array) {
  User user;
  Unpack(array, user.id, user.name, user.privilege, user.playerId);
  return user;
}

Object ToParams(const Refusal& refusal) { return {{"ec", refusal.code}, {"ep", refusal.details}}; }
Refusal ToRefusal(const Object& params) { return {params.Get<std::int16_t>("ec"), params.GetStrings("ep")}; }

Extension ToExtension(Object& params) {
  Extension extension{params.GetString("c"), params.Release<Object>("p")};
  // A missing "r" and -1 both mean no room: NoticeWriter leaves the key out, RequestWriter writes
  // -1.
  if (params.Contains("r") && params.GetInt("r") != kNoRoom) extension.roomId = params.GetInt("r");
  return extension;
}

RoomJoined ToRoomJoined(const Object& params) {
  RoomJoined joined{ToRoom(params.GetArray("r"))};
  for (const Value& user : params.GetArray("ul")) joined.users.push_back(ToUser(user.As<Array>()));
  return joined;
}

// std::visit needs an overload for each alternative, so a struct added to Request does not compile
// until it is handled here.
struct RequestWriter {
  Object operator()(const HandshakeRequest& hello) const {
    return Body(Action::Handshake, {{"api", hello.apiVersion}, {"cl", hello.clientKind}});
  }
  Object operator()(const LoginRequest& login) const {
    return Body(Action::Login, {{"zn", login.zone}, {"un", login.userName}, {"pw", login.password}});
  }
  Object operator()(const LogoutRequest&) const { return Body(Action::Logout, {}); }
  Object operator()(const Extension& extension) const {
    return Body(
        Action::Extension,
        {{"c", extension.command}, {"r", extension.roomId.value_or(kNoRoom)}, {"p", extension.params}});
  }
};

struct NoticeWriter {
  Object operator()(const HandshakeReply& reply) const {
    return Body(Action::Handshake,
                {{"tk", reply.token}, {"ct", reply.compressionThreshold}, {"ms", reply.maxMessageSize}});
  }
  Object operator()(const LoginAccepted& login) const {
    return Body(Action::Login, {{"zn", login.zone},
                                {"id", login.userId},
                                {"un", login.userName},
                                {"pi", kZero},
                                {"rs", kZero},
                                {"rl", Array()}});
  }
  Object operator()(const LoginRefused& refusal) const { return Body(Action::Login, ToParams(refusal)); }
  Object operator()(const LoggedOut& logout) const { return Body(Action::Logout, {{"zn", logout.zone}}); }
  Object operator()(const RoomJoined& joined) const {
    Array users;
    for (const User& user : joined.users) users.emplace_back(ToArray(user));
    return Body(Action::JoinRoom, {{"r", ToArray(joined.room)}, {"ul", users}});
  }
  Object operator()(const JoinRefused& refusal) const { return Body(Action::JoinRoom, ToParams(refusal)); }
  Object operator()(const UserEntered& entered) const {
    return Body(Action::UserEntered, {{"r", entered.roomId}, {"u", ToArray(entered.user)}});
  }
  Object operator()(const UserLeft& left) const {
    return Body(Action::UserLeft, {{"r", left.roomId}, {"u", left.userId}});
  }
  Object operator()(const Disconnected& disconnected) const {
    return Body(Action::Disconnected, {{"dr", static_cast<std::uint8_t>(disconnected.reason)}});
  }
  Object operator()(const Extension& extension) const {
    Object params{{"c", extension.command}, {"p", extension.params}};
    if (extension.roomId) params.Put("r", *extension.roomId);
    return Body(Action::Extension, std::move(params));
  }
};

}  // namespace

std::string Refusal::Describe() const {
  // Code 20 with the detail "Lobby" gives "The room is full: Lobby"; code 7 without details gives
  // "Error 7".
  const std::string meaning = code == kUnknownZone ? "Unknown zone"
                              : code == kRoomFull  ? "The room is full"
                                                   : fmt::format("Error {}", code);
  return details.empty() ? meaning : fmt::format("{}: {}", meaning, fmt::join(details, ", "));
}

Object WriteRequest(const Request& request) { return std::visit(RequestWriter(), request); }
Object WriteNotice(const Notice& notice) { return std::visit(NoticeWriter(), notice); }

std::optional<Request> ReadRequest(Object body) {
  const auto action = ActionOf(body);
  if (!action) return std::nullopt;
  Object params = body.Release<Object>("p");
  switch (*action) {
    case Action::Handshake: return HandshakeRequest{params.GetString("api"), params.GetString("cl")};
    case Action::Login:
      return LoginRequest{params.GetString("zn"), params.GetString("un"), params.GetString("pw")};
    case Action::Logout: return LogoutRequest{};
    case Action::Extension: return ToExtension(params);
    // Actions that only notices use, such as UserEntered, end here along with unlisted numbers.
    default: return std::nullopt;
  }
}

std::optional<Notice> ReadNotice(const Object& body) {
  const auto action = ActionOf(body);
  if (!action) return std::nullopt;
  Object params = body.GetObject("p");
  switch (*action) {
    case Action::Handshake:
      return HandshakeReply{params.GetString("tk"), params.GetInt("ct"), params.GetInt("ms")};
    case Action::Login:
      // Acceptance and refusal share the action, and the presence of "ec" tells them apart, so it
      // is tested before the other keys are read.
      if (params.Contains("ec")) return LoginRefused{ToRefusal(params)};
      return LoginAccepted{params.GetString("zn"), params.GetInt("id"), params.GetString("un")};
    case Action::Logout: return LoggedOut{params.GetString("zn")};
    case Action::JoinRoom:
      if (params.Contains("ec")) return JoinRefused{ToRefusal(params)};
      return ToRoomJoined(params);
    case Action::Extension: return ToExtension(params);
    case Action::UserEntered: return UserEntered{params.GetInt("r"), ToUser(params.GetArray("u"))};
    case Action::UserLeft: return UserLeft{params.GetInt("r"), params.GetInt("u")};
    case Action::Disconnected:
      // Any byte fits the enumeration's underlying type, so one beyond kBan is kept as it is, and
      // the client names it "unknown".
      return Disconnected{static_cast<Disconnected::Reason>(params.Get<std::uint8_t>("dr"))};
  }
  return std::nullopt;
}

}  // namespace wire
