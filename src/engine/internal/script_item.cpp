#include "engine/internal/script_item.h"

#include <QScopedValueRollback>

#include "engine/internal/life_cycle.h"
#include "engine/internal/object_state.h"

namespace engine::internal {
namespace {

std::vector<std::function<void()>>* pendingLinks = nullptr;

// Filled while the statics are initialised, so it cannot be a plain global.
std::map<std::string, BehaviourFactory>& Factories() {
  static std::map<std::string, BehaviourFactory> factories;
  return factories;
}

}  // namespace

bool RegisterBehaviour(std::string_view name, BehaviourFactory factory) {
  if (!Factories().emplace(name, std::move(factory)).second) {
    throw std::logic_error(fmt::format("Two behaviours are registered as {}", name));
  }
  return true;
}

// As early as possible: a component that keeps its content in an inner item hands the script on to that one.
// A type derived from Script, such as Animator, has no parent until it is complete.
void ScriptItem::JoinHost() {
  if (parent() && !std::exchange(hasHost, true)) ObjectState::Of(*parent()).scriptsToBuild.push_back(this);
}

void ScriptItem::BuildAll(QObject& root) {
  std::vector<std::function<void()>> links;
  const QScopedValueRollback collect(pendingLinks, &links);
  for (ObjectState* host : StatesUnder(root)) {
    for (ScriptItem* script : std::exchange(host->scriptsToBuild, {})) {
      const auto factory = Factories().find(script->objectName().toStdString());
      if (factory == Factories().end()) {
        throw std::invalid_argument(
            fmt::format("No behaviour is registered for the script {}", Describe(*script)));
      }
      script->behaviour = &LifeCycle::Build(Object(*host), ToObject(script), factory->second);
    }
  }
  for (const auto& link : links) link();
}

void ScriptItem::WhenAllAreBuilt(std::function<void()> link) {
  if (pendingLinks) {
    pendingLinks->push_back(std::move(link));
  } else {
    link();
  }
}

}  // namespace engine::internal
