/*
 * Builds behaviours, wakes them, runs their hooks phase by phase and deletes them once they are
 * doomed. Build leaves the object and script in `construction` for Bind to pick up; Refresh then
 * creates and enables, and the next update phase calls OnStart before its own hook. Doom only
 * queues, and DestroyDoomed does the ending and deleting. The list `all` holds plain pointers, so
 * a behaviour must leave it before it is deleted.
 */
#include "engine/internal/life_cycle.h"

#include "engine/internal/object_state.h"

namespace engine::internal {
namespace {

struct Construction {
  Object object;
  Object script;
};

const Construction* construction = nullptr;

// All behaviours; the new ones wait at the end until the next phase sorts them in.
std::vector<Behaviour*> all;
// Set when a behaviour that has not started is enabled or disabled; the next phase then sorts
// `all` again and starts what is due.
bool hasNewcomers = false;

std::vector<Object> doomedObjects;
std::vector<Ref<Behaviour>> doomedBehaviours;
std::vector<std::unique_ptr<Behaviour>> buried;

}  // namespace

// An exception from one hook is logged under the behaviour's type, and the loop that called it
// goes on with the others.
template <class... Args>
void LifeCycle::Call(Behaviour& behaviour, void (Behaviour::*hook)(Args...), Args... args) {
  try {
    (behaviour.*hook)(args...);
  } catch (const std::exception& error) {
    base::log::Write(base::log::Level::Fault,
                     fmt::format("{}: {}", base::TypeName(typeid(behaviour)), error.what()));
  }
}

Behaviour& LifeCycle::Build(const Object& object, const Object& script, const BehaviourFactory& factory) {
  const Construction ours{object, script};
  construction = &ours;
  Behaviour& behaviour = *object.State().behaviours.emplace_back(factory());
  all.push_back(&behaviour);
  return behaviour;
}

void LifeCycle::Bind(Behaviour& behaviour) {
  // Taken at once, so a behaviour constructed outside Build finds null here and throws.
  const Construction* const ours = std::exchange(construction, nullptr);
  if (!ours) throw std::logic_error("A behaviour is made by a template or by Object::Add");
  behaviour.object = ours->object;
  behaviour.script = ours->script;
  behaviour.order = behaviour.Field("order").Or(0);
  behaviour.enabled = behaviour.Field("enabled").Or(true);
}

std::vector<Behaviour*> LifeCycle::BehavioursUnder(QObject& root) {
  std::vector<Behaviour*> found;
  for (const ObjectState* state : StatesUnder(root)) {
    for (const auto& behaviour : state->behaviours) found.push_back(behaviour.get());
  }
  // Stable, so behaviours of equal order stay parents first; a child's behaviour of order -1 still
  // comes before its parent's of order 0.
  std::ranges::stable_sort(found, {}, &Behaviour::order);
  return found;
}

void LifeCycle::Refresh(QObject& root) {
  for (Behaviour* behaviour : BehavioursUnder(root)) Refresh(*behaviour);
}

// On the first activation this calls OnCreate, then OnEnable; on deactivation OnDisable; on the
// next activation OnEnable alone. The flags are set before each hook, so a Refresh from within the
// hook does not call it twice.
void LifeCycle::Refresh(Behaviour& behaviour) {
  const auto isActive = [&] { return !behaviour.ended && behaviour.object.IsActiveInHierarchy(); };
  if (isActive() && !behaviour.doomed && !std::exchange(behaviour.created, true)) {
    Call(behaviour, &Behaviour::OnCreate);
  }
  // Asked anew, because OnCreate may have deactivated the object.
  const bool active = isActive();
  // Routines follow the object's activity, not `enabled`: switching off the behaviour alone does
  // not stop them here.
  if (!active && behaviour.created) behaviour.StopAllRoutines();

  const bool shouldRun = active && behaviour.enabled;
  if (shouldRun == behaviour.running || (shouldRun && behaviour.doomed)) return;
  behaviour.running = shouldRun;
  hasNewcomers |= !behaviour.started;
  Call(behaviour, shouldRun ? &Behaviour::OnEnable : &Behaviour::OnDisable);
}

void LifeCycle::StartNewcomers() {
  while (std::exchange(hasNewcomers, false)) {
    std::ranges::stable_sort(all, {}, &Behaviour::order);
    // OnStart may append to `all`, so the loop goes by index up to the old count. What it adds is
    // sorted in and started by another round of the outer loop.
    for (std::size_t i = 0, count = all.size(); i < count; ++i) {
      Behaviour& behaviour = *all[i];
      if (behaviour.running && !behaviour.doomed && !std::exchange(behaviour.started, true)) {
        Call(behaviour, &Behaviour::OnStart);
      }
    }
  }
}

void LifeCycle::Tick(void (Behaviour::*hook)()) {
  StartNewcomers();
  for (std::size_t i = 0, count = all.size(); i < count; ++i) {
    Behaviour& behaviour = *all[i];
    // One enabled by an earlier hook of this same loop has not started yet, and waits for the next
    // phase.
    if (behaviour.running && behaviour.started && !behaviour.doomed) Call(behaviour, hook);
  }
}

template <class... Args>
void LifeCycle::Notify(void (Behaviour::*hook)(Args...), Args... args) {
  // A copy, because hooks may add behaviours. Unlike Tick, this also reaches those that are
  // enabled but not yet started.
  for (Behaviour* behaviour : std::vector(all)) {
    if (behaviour->running && !behaviour->doomed) Call(*behaviour, hook, args...);
  }
}

void LifeCycle::FixedUpdate() { Tick(&Behaviour::OnFixedUpdate); }
void LifeCycle::Update() { Tick(&Behaviour::OnUpdate); }
void LifeCycle::LateUpdate() { Tick(&Behaviour::OnLateUpdate); }
void LifeCycle::Focus(bool focused) { Notify(&Behaviour::OnFocus, focused); }
void LifeCycle::Pause(bool paused) { Notify(&Behaviour::OnPause, paused); }
void LifeCycle::Quit() { Notify(&Behaviour::OnQuit); }

void LifeCycle::Doom(const Object& object) { doomedObjects.push_back(object); }

// Routines and delayed calls stop at once, while OnDisable and OnDestroy wait for DestroyDoomed.
// Dooming twice queues once.
void LifeCycle::Doom(Behaviour& behaviour) {
  behaviour.StopAllRoutines();
  behaviour.CancelDelayedCalls();
  if (!std::exchange(behaviour.doomed, true)) doomedBehaviours.emplace_back(&behaviour);
}

void LifeCycle::End(Behaviour& behaviour) {
  if (std::exchange(behaviour.ended, true)) return;
  if (std::exchange(behaviour.running, false)) Call(behaviour, &Behaviour::OnDisable);
  if (behaviour.created) Call(behaviour, &Behaviour::OnDestroy);
}

// Calls no hooks: whoever wants OnDisable and OnDestroy must call End first. The mark `ended` is
// what takes the pointer out of `all` later.
void LifeCycle::Bury(std::unique_ptr<Behaviour> behaviour) {
  behaviour->ended = true;
  behaviour->running = false;
  behaviour->CutHandles();
  buried.push_back(std::move(behaviour));
}

void LifeCycle::DestroyDoomed() {
  // The hooks and the destructors may doom more.
  while (!doomedBehaviours.empty() || !doomedObjects.empty() || !buried.empty()) {
    for (const Ref<Behaviour>& behaviour : std::exchange(doomedBehaviours, {})) {
      if (!behaviour) continue;
      End(*behaviour);
      auto& siblings = behaviour->object.State().behaviours;
      const auto place = std::ranges::find(siblings, behaviour.Get(), &std::unique_ptr<Behaviour>::get);
      Bury(std::move(*place));
      siblings.erase(place);
    }
    for (const Object& object : std::exchange(doomedObjects, {})) {
      if (!object) continue;
      // The hooks of the whole subtree run before any of it is deleted, so OnDestroy can still
      // reach its neighbours.
      for (Behaviour* behaviour : BehavioursUnder(object.State().qt)) End(*behaviour);
      DeleteQuietly(object.State().qt);
    }
    std::erase_if(all, [](const Behaviour* behaviour) { return behaviour->ended; });
    // The list is emptied before the destructors run, so what they bury lands in a fresh one for
    // the next round.
    std::exchange(buried, {}).clear();
  }
}

Ref<Behaviour> AddBehaviour(const Object& object, const BehaviourFactory& factory) {
  Behaviour& behaviour = LifeCycle::Build(object, {}, factory);
  LifeCycle::Refresh(behaviour);
  return &behaviour;
}

std::vector<Ref<Behaviour>> ActiveBehaviours(bool (*matches)(Behaviour*)) {
  std::vector<Ref<Behaviour>> found;
  for (Behaviour* behaviour : all) {
    // Buried behaviours stay in `all` until DestroyDoomed, hence the test for an object. `enabled`
    // plays no part: a disabled behaviour on an active object is found too.
    if (matches(behaviour) && behaviour->GetObject() && behaviour->GetObject().IsActiveInHierarchy()) {
      if (const Ref<Behaviour> alive = behaviour) found.push_back(alive);
    }
  }
  return found;
}

}  // namespace engine::internal
