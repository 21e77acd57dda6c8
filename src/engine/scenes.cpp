#include "engine/scenes.h"

#include <QtQuick3D/private/qquick3dviewport_p.h>

#include "engine/assets/asset_index.h"
#include "engine/internal/frame_loop.h"
#include "engine/internal/housekeeping.h"
#include "engine/internal/life_cycle.h"
#include "engine/internal/object_state.h"
#include "engine/internal/stage.h"

namespace engine {

using namespace internal;

namespace {

// The renderer keeps an unloaded scene's textures and meshes until it has drawn without them.
constexpr float kTimeToLetGo = 0.75f;

struct LoadedScene {
  std::string name;
  Object root;
};

std::vector<LoadedScene> scenes;
Object activeScene;
Object keptObjects;

std::string KeyOf(std::string_view name) { return fmt::format("Scenes/{}", name); }

Object FindScene(std::string_view name) {
  for (const LoadedScene& scene : scenes) {
    if (scene.root && NormaliseKey(scene.name) == NormaliseKey(name)) return scene.root;
  }
  return {};
}

Object KeptObjects() {
  if (!keptObjects) {
    keptObjects = CreateDormant(Template("Qml/Engine/Scene"), ToObject(&Stage::Get().Canvas()));
    keptObjects.Set("z", 1000);
  }
  return keptObjects;
}

void Create(const std::string& name) {
  if (FindScene(name)) return;
  const Object root = CreateDormant(Template(KeyOf(name)), ToObject(&Stage::Get().Canvas()));
  std::erase_if(scenes, [](const LoadedScene& scene) { return !scene.root; });
  scenes.push_back({name, root});
  LifeCycle::Refresh(root.State().qt);
}

// What a destroyed scene leaves: the script engine's side of its objects, and the 2D renderer's pipelines.
// That renderer keeps a pipeline for every look it has drawn, and a software renderer compiles each into a
// program of its own: the last scene's go with them, and those still drawn are made again in the next frame.
// It also lets go of its batches' buffers, which grew over a run of matches.
void LetGo() {
  Stage::Get().Qml().collectGarbage();
  Stage::Get().Window().releaseResources();
}

// Runs once, after the replaced scene's objects are deleted at the end of the frame and before it is drawn.
void LetGoBeforeDrawing() {
  Frame().beforeDrawing.Remove(&LetGoBeforeDrawing);
  LetGo();
}

Routine Load(std::string name) {
  co_await NextFrame();
  Create(name);
}

Routine Unload(std::string name) {
  co_await NextFrame();
  FindScene(name).Destroy();
  co_await NextFrame();
  AfterRealSeconds(nullptr, kTimeToLetGo, [] {
    LetGo();
    // What that release and the script engine free goes only on the next frames: trim after them.
    AfterRealSeconds(nullptr, kTimeToLetGo, ReleaseFreeMemory);
  });
}

Routine Replace(std::string name, std::string replaced) {
  co_await NextFrame();
  const Object old = NormaliseKey(replaced) != NormaliseKey(name) ? FindScene(replaced) : Object();
  Create(name);
  if (old) {
    if (activeScene == old) activeScene = FindScene(name);
    old.Destroy();
    Frame().beforeDrawing.Add(&LetGoBeforeDrawing);
    // The renderer keeps the scene's textures and meshes until it has drawn without them.
    AfterRealSeconds(nullptr, 2 * kTimeToLetGo, ReleaseFreeMemory);
  }
}

}  // namespace

Task LoadScene(std::string_view name) { return StartRoutine(nullptr, Load(std::string(name))); }
Task UnloadScene(std::string_view name) { return StartRoutine(nullptr, Unload(std::string(name))); }
Task ReplaceScene(std::string_view name, std::string_view replaced) {
  return StartRoutine(nullptr, Replace(std::string(name), std::string(replaced)));
}

bool SceneExists(std::string_view name) { return FindAsset(AssetKind::Template, KeyOf(name)).has_value(); }
bool IsSceneLoaded(std::string_view name) { return static_cast<bool>(FindScene(name)); }

void SetActiveScene(std::string_view name) { activeScene = FindScene(name); }
Object ActiveScene() { return activeScene ? activeScene : KeptObjects(); }

std::string SceneNameOf(const Object& object) {
  for (const LoadedScene& scene : scenes) {
    if (scene.root && object.IsUnder(scene.root)) return scene.name;
  }
  return {};
}

void KeepAcrossScenes(const Object& object) {
  if (object.State().world) {
    throw std::invalid_argument("A whole scene cannot be kept: give the service an Item of its own");
  }
  if (!object.IsUnder(KeptObjects())) object.SetParent(KeptObjects());
}

bool internal::WorldOnTheBeat() {
  return activeScene && activeScene.HasProperty("worldOnTheBeat") &&
         activeScene.Property("worldOnTheBeat").As<bool>();
}

void internal::UnloadAllScenes() {
  for (const LoadedScene& scene : scenes | std::views::reverse) scene.root.Destroy();
  keptObjects.Destroy();
  LifeCycle::DestroyDoomed();
}

}  // namespace engine
