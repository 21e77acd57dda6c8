/*
 * Keeps one table from the Qt node of every enabled Lively to its reach, filled on enable and
 * emptied on disable, so that ReachOf can answer for a bare QObject.
 */
#include "engine/world/lively.h"

#include <unordered_map>

#include "engine/internal/object_state.h"

REGISTER_BEHAVIOUR(engine::Lively);

namespace engine {
namespace {

std::unordered_map<const QObject*, float>& Active() {
  static std::unordered_map<const QObject*, float> active;
  return active;
}

}  // namespace

std::optional<float> Lively::ReachOf(const QObject& node) {
  const auto found = Active().find(&node);
  if (found == Active().end()) return std::nullopt;
  return found->second;
}

void Lively::OnEnable() { Active()[&GetObject().State().qt] = reach; }

void Lively::OnDisable() { Active().erase(&GetObject().State().qt); }

}  // namespace engine
