#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "base/log.h"
#include "engine/field.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/time.h"

namespace engine {

namespace internal {
class LifeCycle;
}

// Game logic attached to a scene object, by a template's `Script { type: "Name" }` or by Object::Add.
//
// The constructor only reads fields; other behaviours can be reached from OnCreate on. Hooks run in the
// order of the scripts' `order` (default 0), then of the tree. An exception ends only that one hook.
class Behaviour : public base::Tracked {
 public:
  Behaviour();

  const Object& GetObject() const { return object; }

  void SetEnabled(bool on);
  bool IsEnabled() const { return enabled; }
  bool IsActiveAndEnabled() const { return running; }

  // Removes this behaviour, and not its object, at the end of the frame. It gets no more updates.
  void Remove();

  // Routines end when the object is deactivated, and do not start on an inactive one.
  Task StartRoutine(Routine routine);
  void StopAllRoutines() { StopRoutines(this); }
  // Delayed calls go on while the object is inactive.
  Task After(float seconds, std::function<void()> action) {
    return engine::After(this, seconds, std::move(action));
  }
  Task Every(float firstDelay, float interval, std::function<void()> action) {
    return engine::Every(this, firstDelay, interval, std::move(action));
  }
  void CancelDelayedCalls() { engine::CancelDelayedCalls(this); }

 protected:
  // A property of the script: `Text title = Field("title");`, or `float speed = Field("speed").Or(1.0f);`.
  FieldValue Field(const char* name) const { return FieldValue::Of(script, name); }

  // Once, when the object is first active.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  // Once, before the first update.
  virtual void OnStart() {}
  virtual void OnFixedUpdate() {}
  virtual void OnUpdate() {}
  // After all updates, routines and tweens of the frame.
  virtual void OnLateUpdate() {}
  virtual void OnDisable() {}
  // Only after an OnCreate. Everything that is destroyed along with it can still be reached.
  virtual void OnDestroy() {}
  virtual void OnFocus(bool /*focused*/) {}
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnQuit() {}

 private:
  friend class internal::LifeCycle;

  Object object;
  Object script;
  int order = 0;
  bool enabled = true;
  bool created = false;
  bool running = false;
  bool started = false;
  bool doomed = false;
  bool ended = false;
};

namespace internal {

using BehaviourFactory = std::function<std::unique_ptr<Behaviour>()>;

bool RegisterBehaviour(std::string_view name, BehaviourFactory factory);
Ref<Behaviour> AddBehaviour(const Object& object, const BehaviourFactory& factory);
std::vector<Ref<Behaviour>> ActiveBehaviours(bool (*matches)(Behaviour*));

}  // namespace internal

template <class T, class... Args>
Ref<T> Object::Add(Args&&... args) const {
  return internal::AddBehaviour(*this, [&] { return std::make_unique<T>(std::forward<Args>(args)...); })
      .template As<T>();
}

// The behaviours of type T on active objects of all scenes. It is a search: keep the result.
template <class T>
std::vector<Ref<T>> FindAll() {
  std::vector<Ref<T>> found;
  for (const auto& match :
       internal::ActiveBehaviours([](Behaviour* it) -> bool { return dynamic_cast<T*>(it); })) {
    found.push_back(match.template As<T>());
  }
  return found;
}

template <class T>
Ref<T> Find() {
  const auto all = FindAll<T>();
  return all.empty() ? Ref<T>() : all.front();
}

}  // namespace engine

// Lets templates attach the behaviour under the name written here. It goes in the class's source file.
#define REGISTER_BEHAVIOUR(Type) REGISTER_BEHAVIOUR_AT(Type, __LINE__)
#define REGISTER_BEHAVIOUR_AT(Type, line) REGISTER_BEHAVIOUR_AS(Type, line)
#define REGISTER_BEHAVIOUR_AS(Type, line)                 \
  [[maybe_unused]] static const bool isRegistered##line = \
      ::engine::internal::RegisterBehaviour(#Type, [] { return std::make_unique<Type>(); })
