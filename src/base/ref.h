#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <typeinfo>
#include <utility>
#include <vector>

namespace base {

class Tracked;

// Thrown when a handle is used whose target is gone, or that never had one.
class AbsentError : public std::logic_error {
 public:
  using logic_error::logic_error;
};

// What a weak handle points through. It outlives its target, which clears it on the way out.
struct Anchor {
  Tracked* target = nullptr;
};

// The base of anything that weak handles and subscriptions may refer to. Main thread only.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked() { CutHandles(); }

  const std::shared_ptr<Anchor>& GetAnchor() const { return anchors.front(); }
  // Points an anchor that was handed out before this object existed at it.
  void Adopt(std::shared_ptr<Anchor> anchor);

 protected:
  // Makes every handle read as absent now, ahead of the destructor.
  void CutHandles();

 private:
  std::vector<std::shared_ptr<Anchor>> anchors{std::make_shared<Anchor>(this)};
};

// The name of a type as it is written in the source.
std::string TypeName(const std::type_info& type);
[[noreturn]] void ThrowAbsent(const std::type_info& type);

// A weak handle: false once its target is gone, and `->` then throws. T is a Tracked class, or an interface
// that the target implements.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <std::derived_from<T> U>
  Ref(U* target) : anchor(target ? target->GetAnchor() : nullptr) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : anchor(other.GetAnchor()) {}
  // The caller vouches that the anchor leads to a T.
  static Ref Through(std::shared_ptr<Anchor> anchor) {
    Ref ref;
    ref.anchor = std::move(anchor);
    return ref;
  }

  // Null when absent.
  T* Get() const {
    if constexpr (std::derived_from<T, Tracked>) {
      return static_cast<T*>(Target());
    } else {
      return dynamic_cast<T*>(Target());
    }
  }
  T* operator->() const {
    if (!Target()) ThrowAbsent(typeid(T));
    return Get();
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return Target() != nullptr; }
  bool operator==(const Ref& other) const { return Target() == other.Target(); }

  // The same target as a U; absent when it is none.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Target()) ? Ref<U>::Through(anchor) : Ref<U>();
  }

  const std::shared_ptr<Anchor>& GetAnchor() const { return anchor; }

 private:
  Tracked* Target() const { return anchor ? anchor->target : nullptr; }

  std::shared_ptr<Anchor> anchor;
};

// Wraps a completion so that it does nothing once `owner` is gone. `action` is a callable or a method of it.
template <std::derived_from<Tracked> Owner, class Action>
auto WhileAlive(Owner* owner, Action action) {
  return [owner = Ref<Owner>(owner), action = std::move(action)]<class... Args>(Args&&... args) mutable {
    if (!owner) return;
    if constexpr (std::is_member_function_pointer_v<Action>) {
      std::invoke(action, *owner, std::forward<Args>(args)...);
    } else {
      action(std::forward<Args>(args)...);
    }
  };
}

}  // namespace base
