#pragma once

#include <memory>

#include "engine/behaviour.h"

class QObject;

namespace engine::internal {

// Takes behaviours from their construction to their end, and calls their hooks on the way. No behaviour is
// deleted before the frame is over, so one that is running can never lose its `this`.
class LifeCycle {
 public:
  // Constructs a behaviour on `object`, without waking it. `script` is absent for one added by code.
  static Behaviour& Build(const Object& object, const Object& script, const BehaviourFactory& factory);
  // For the constructor: ties the behaviour to the object that Build was given.
  static void Bind(Behaviour& behaviour);

  // Creates, enables or disables whatever no longer matches its object's activity.
  static void Refresh(QObject& root);
  static void Refresh(Behaviour& behaviour);

  static void FixedUpdate();
  static void Update();
  static void LateUpdate();
  static void Focus(bool focused);
  static void Pause(bool paused);
  static void Quit();

  static void Doom(const Object& object);
  static void Doom(Behaviour& behaviour);
  static void DestroyDoomed();
  // Takes over a behaviour whose object is gone.
  static void Bury(std::unique_ptr<Behaviour> behaviour);

 private:
  static std::vector<Behaviour*> BehavioursUnder(QObject& root);
  template <class... Args>
  static void Call(Behaviour& behaviour, void (Behaviour::*hook)(Args...), Args... args);
  template <class... Args>
  static void Notify(void (Behaviour::*hook)(Args...), Args... args);
  static void Tick(void (Behaviour::*hook)());
  static void StartNewcomers();
  static void End(Behaviour& behaviour);
};

}  // namespace engine::internal
