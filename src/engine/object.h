#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/event.h"
#include "base/math.h"
#include "base/ref.h"

namespace engine {

using base::Event;
using base::Ref;
using base::WhileAlive;

class Behaviour;
class FieldValue;
namespace internal {
struct ObjectState;
}

// A weak handle to a scene object: a canvas item or a 3D node. It is false once the object is destroyed, and
// any other use then throws. Like a pointer it is cheap to copy, and a const handle can change its object.
class Object {
 public:
  using Value = std::variant<bool, int, float, std::string, Color, Vec2, Vec3>;

  Object() = default;
  explicit Object(internal::ObjectState& state);

  explicit operator bool() const { return anchor && anchor->target; }
  bool operator==(const Object& other) const { return GetTracked() == other.GetTracked(); }

  // The same object as a Widget, Text, Node...; throws when it is none.
  template <std::derived_from<Object> Handle>
  Handle As() const {
    Handle handle;
    static_cast<Object&>(handle) = *this;
    if (*this && !Handle::Accepts(*this)) ThrowIsNo(typeid(Handle));
    return handle;
  }
  static bool Accepts(const Object&) { return true; }

  // The template's `objectName`.
  std::string Name() const;
  void SetName(std::string_view name) const;
  // The template's `property string tag`, if any.
  std::string Tag() const;
  void SetTag(std::string_view tag) const;

  // The active flag is the template's `visible`. Behaviours run only while their object and all above it are
  // active, so bind `visible` in a template only on parts that carry no script.
  void SetActive(bool active) const;
  bool IsActive() const;
  bool IsActiveInHierarchy() const;

  Object Parent() const;
  // Keeps the local position. Node::Attach keeps the one in the world.
  void SetParent(const Object& parent) const;
  std::vector<Object> Children() const;
  // Whether this is `ancestor` or lies somewhere under it.
  bool IsUnder(const Object& ancestor) const;
  // Among its siblings, the last is drawn on top and laid out last.
  void SetSiblingIndex(int index) const;
  void SetAsLastSibling() const;

  // Takes effect at the end of the frame. Does nothing on an absent handle.
  void Destroy() const;
  void DestroyChildren() const;

  // The first behaviour that is a T: on this object, on it or under it, on it or above it.
  template <class T>
  Ref<T> Get() const {
    return First(Select<T>(Reach::Own));
  }
  template <class T>
  Ref<T> GetInChildren() const {
    return First(Select<T>(Reach::Below));
  }
  template <class T>
  Ref<T> GetInParent() const {
    return First(Select<T>(Reach::Above));
  }
  template <class T>
  std::vector<Ref<T>> GetAllInChildren() const {
    return Select<T>(Reach::Below);
  }

  // Adds a behaviour, which has no template to take fields from. Defined in behaviour.h.
  template <class T, class... Args>
  Ref<T> Add(Args&&... args) const;

  // The template's own properties and signals, for looks that it works out itself: `Set("selected", true)`.
  void Set(const char* property, const Value& value) const;
  FieldValue Property(const char* property) const;
  bool HasProperty(const char* property) const;
  Event<>& Signal(const char* signal) const;

  // For what should end with this object; null when absent.
  base::Tracked* GetTracked() const { return anchor ? anchor->target : nullptr; }
  // For the engine's own use.
  internal::ObjectState& State() const;

 private:
  enum class Reach { Own, Below, Above };

  template <class T>
  std::vector<Ref<T>> Select(Reach reach) const {
    std::vector<Ref<T>> selected;
    for (const Ref<base::Tracked>& behaviour : Behaviours(reach)) {
      if (auto match = behaviour.As<T>()) selected.push_back(std::move(match));
    }
    return selected;
  }
  template <class T>
  static Ref<T> First(const std::vector<Ref<T>>& all) {
    return all.empty() ? Ref<T>() : all.front();
  }

  std::vector<Ref<base::Tracked>> Behaviours(Reach reach) const;
  [[noreturn]] void ThrowIsNo(const std::type_info& type) const;

  std::shared_ptr<base::Anchor> anchor;
};

// A new, empty object in the active scene, to carry behaviours.
Object CreateObject(std::string_view name);

}  // namespace engine
