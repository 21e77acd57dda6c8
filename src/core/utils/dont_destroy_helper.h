#pragma once

#include "engine/behaviour.h"
#include "engine/scenes.h"

namespace DontDestroyHelper {

inline void SetDontDestroyOnLoad(const engine::Object& object) { engine::KeepAcrossScenes(object); }

// A new object with the behaviour T that outlives all scenes.
template <class T>
engine::Ref<T> CreateLasting(std::string_view name) {
  const engine::Object object = engine::CreateObject(name);
  SetDontDestroyOnLoad(object);
  return object.Add<T>();
}

}  // namespace DontDestroyHelper
