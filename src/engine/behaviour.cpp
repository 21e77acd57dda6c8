/*
 * Hands the construction, enabling and removal of a behaviour to LifeCycle, and starts routines
 * only on an active object.
 */
#include "engine/behaviour.h"

#include "engine/internal/life_cycle.h"

namespace engine {

using internal::LifeCycle;

Behaviour::Behaviour() { LifeCycle::Bind(*this); }

void Behaviour::SetEnabled(bool on) {
  enabled = on;
  LifeCycle::Refresh(*this);
}

void Behaviour::Remove() { LifeCycle::Doom(*this); }

Task Behaviour::StartRoutine(Routine routine) {
  if (!object || !object.IsActiveInHierarchy()) {
    base::log::Debug("{} is inactive and starts no routine", base::TypeName(typeid(*this)));
    // The caller gets an empty Task, not an exception.
    return {};
  }
  return engine::StartRoutine(this, std::move(routine));
}

}  // namespace engine
