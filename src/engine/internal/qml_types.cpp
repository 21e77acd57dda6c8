/*
 * Gives C++ item classes the names under which templates that import Engine 1.0 create them.
 * Stage's constructor calls this before it compiles its first template.
 */
#include "engine/canvas/beams_item.h"
#include "engine/canvas/label_item.h"
#include "engine/canvas/pixel_steps.h"
#include "engine/canvas/sprite_item.h"
#include "engine/character/quick/rig_node.h"
#include "engine/character/quick/skinned_geometry.h"
#include "engine/internal/script_item.h"
#include "engine/internal/stage.h"
#include "engine/world/quick/world_state.h"

namespace engine::internal {
namespace {

template <class Item>
void Register(const char* name) {
  qmlRegisterType<Item>("Engine", 1, 0, name);
}

}  // namespace

void RegisterQmlTypes() {
  Register<BeamsItem>("Beams");
  Register<LabelItem>("Label");
  Register<RigNode>("Rig");
  Register<ScriptItem>("Script");
  Register<SkinnedGeometry>("SkinnedGeometry");
  Register<SpriteItem>("Sprite");
  // One object shared by all templates, not a type to create; the QML engine does not own it.
  qmlRegisterSingletonInstance("Engine", 1, 0, "PixelSteps", &PixelSteps::Get());
  RegisterWorldTypes();
}

}  // namespace engine::internal
