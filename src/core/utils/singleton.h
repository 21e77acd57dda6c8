#pragma once

#include "engine/behaviour.h"
#include "engine/scenes.h"

// The base of a service that lives for the whole run: `class Ping : public Singleton<Ping>`. The first copy
// to be created outlives its scene, so give it an Item of its own; a later copy removes itself.
template <class T>
class Singleton : public engine::Behaviour {
 public:
  // Absent while no scene holds the service.
  static const engine::Ref<T>& Instance() {
    if (!instance) instance = engine::Find<T>();
    return instance;
  }

 protected:
  // An override calls this first, and goes on only if IsTheInstance.
  void OnCreate() override {
    if (instance && !IsTheInstance()) return Remove();
    instance = static_cast<T*>(this);
    engine::KeepAcrossScenes(GetObject());
  }

  bool IsTheInstance() const { return instance.Get() == this; }

 private:
  static inline engine::Ref<T> instance;
};
