/*
 * Keeps quality and fog in the shared WorldState, written as Qt properties by name and read
 * directly from its members.
 */
#include "engine/world/graphics.h"

#include "engine/world/quick/world_state.h"

namespace engine {

using internal::WorldState;

void SetQualityLevel(int level) { WorldState::Get().setProperty("qualityLevel", level); }
int QualityLevel() { return WorldState::Get().qualityLevel; }

void SetFog(bool on) { WorldState::Get().setProperty("fog", on); }
bool HasFog() { return WorldState::Get().fog; }

}  // namespace engine
