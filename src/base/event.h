#pragma once

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "base/ref.h"

namespace base {

// A list of handlers that run in the order in which they were added.
//
// A handler is known by its owner and method: adding it again does nothing, it can be removed by the same
// two, and it ends with its owner. One that is removed during a raise does not run; one that is added waits
// for the next. Exceptions are not caught.
template <class... Args>
class Event {
 public:
  Event() = default;
  Event(Event&&) noexcept = default;
  Event& operator=(Event&&) noexcept = default;
  ~Event() { Clear(); }

  // `action` is a method of `owner` or a lambda. It takes the event's arguments, or none. A lambda has no
  // identity, so only RemoveAll takes it off again.
  template <std::derived_from<Tracked> Owner, class Action>
  void Add(Owner* owner, Action action) {
    if constexpr (std::is_member_function_pointer_v<Action>) {
      Insert({owner->GetAnchor(), IdentityOf(action), Adapt(std::bind_front(action, owner))});
    } else {
      Insert({owner->GetAnchor(), {}, Adapt(std::move(action))});
    }
  }
  void Add(void (*function)(Args...)) { Insert({nullptr, IdentityOf(function), function}); }

  template <class Method>
  requires std::is_member_function_pointer_v<Method>
  void Remove(const Tracked* owner, Method method) { Erase(owner, IdentityOf(method)); }
  void Remove(void (*function)(Args...)) { Erase(nullptr, IdentityOf(function)); }
  void RemoveAll(const Tracked* owner) {
    EraseIf([&](const Handler& handler) { return handler.Owner() == owner; });
  }
  void Clear() {
    EraseIf([](const Handler&) { return true; });
  }

  // Makes `action` the only handler.
  template <class Owner, class Action>
  void AddSingleEvent(Owner* owner, Action action) {
    Clear();
    Add(owner, std::move(action));
  }

  bool HasHandlers() const { return std::ranges::any_of(handlers, &Handler::IsLive); }

  void SafeInvoke(Args... args) const {
    // A copy, because a handler may change this event or destroy it.
    for (const auto& handler : std::vector(handlers)) {
      if (handler->IsLive()) handler->call(args...);
    }
  }

 private:
  struct Handler {
    std::shared_ptr<Anchor> owner;
    std::string identity;
    std::function<void(Args...)> call;
    bool removed = false;

    const Tracked* Owner() const { return owner ? owner->target : nullptr; }
    bool IsLive() const { return !removed && (!owner || owner->target); }
  };

  template <class Pointer>
  static std::string IdentityOf(Pointer pointer) {
    return {reinterpret_cast<const char*>(&pointer), sizeof pointer};
  }

  template <class Action>
  static std::function<void(Args...)> Adapt(Action action) {
    if constexpr (std::is_invocable_v<Action&, Args...>) {
      return action;
    } else {
      return [action = std::move(action)](Args...) mutable { action(); };
    }
  }

  void Insert(Handler added) {
    EraseIf([](const Handler& handler) { return !handler.IsLive(); });
    const auto isSame = [&](const auto& handler) {
      return handler->Owner() == added.Owner() && handler->identity == added.identity;
    };
    if (added.identity.empty() || std::ranges::none_of(handlers, isSame)) {
      handlers.push_back(std::make_shared<Handler>(std::move(added)));
    }
  }

  void Erase(const Tracked* owner, const std::string& identity) {
    EraseIf([&](const Handler& handler) { return handler.Owner() == owner && handler.identity == identity; });
  }

  template <class Predicate>
  void EraseIf(Predicate matches) {
    std::erase_if(handlers, [&](const auto& handler) { return handler->removed = matches(*handler); });
  }

  std::vector<std::shared_ptr<Handler>> handlers;
};

}  // namespace base
