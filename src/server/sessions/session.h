#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/records/protocol/network_constants.h"
#include "server/refused.h"
#include "server/timeline.h"
#include "wire/messages.h"

namespace server {

// One client as the zones see it: who it is, and what is waiting to be sent to it.
class Session {
 public:
  static constexpr int kCompressionThreshold = 4096;

  explicit Session(int id) : id(id) {}

  int Id() const { return id; }
  std::string Name() const;

  // Binds the session for good to the first "user_id" that it presents, or the id under `key` for the few
  // requests that name their sender otherwise. Throws Refused for any other, and for a first one that
  // `admits` turns down.
  void Identify(const wire::Object& params, std::string_view key = NetworkConstants::USER_ID);
  bool IsIdentified() const { return !userId.empty(); }
  // Throws Refused while none has been presented.
  const std::string& UserId() const;
  // His account is gone: nothing that the connection asks from now on may bring it back.
  void Retire() { retired = true; }
  bool Is(std::string_view user) const { return !userId.empty() && userId == user; }

  void Notify(const wire::Notice& notice);
  base::Bytes TakeOutput() { return std::exchange(output, {}); }

  // The connection ends at the next tick, after what has been said so far.
  void Close() { closed = true; }
  void Dismiss(wire::Disconnected::Reason reason);
  bool IsClosed() const { return closed; }

  Moment lastHeard = 0;
  // Whether the connection may take this user id as its own. Unset, it may take any.
  std::function<bool(const std::string& userId)> admits;

 private:
  int id;
  std::string userId;
  base::Bytes output;
  bool closed = false;
  bool retired = false;
};

// What a session can log in to. A session stays valid from Enter until Leave.
class Zone {
 public:
  virtual ~Zone() = default;

  virtual std::string_view Name() const = 0;
  virtual void Enter(Session&) {}
  // May throw Refused, or wire::Error for a value of the wrong type.
  virtual void Handle(Session& session, const wire::Extension& request) = 0;
  virtual void Leave(Session& session) = 0;
};

}  // namespace server
