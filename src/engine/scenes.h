#pragma once

#include <string>
#include <string_view>

#include "engine/object.h"
#include "engine/routine.h"

// A scene is the template assets/scenes/<name>.qml. Any number can be loaded; their canvases are drawn in the
// order of their `z`, then of loading, and their 3D nodes share one world.
namespace engine {

// Both take effect on a later frame; co_await the result to see it done. Loading a loaded scene, or unloading
// one that is not, does nothing.
Task LoadScene(std::string_view name);
Task UnloadScene(std::string_view name);
// Loads a scene in place of another, which goes in the frame in which the new one is made: the window never
// draws the two together, nor a frame without either, and what the other held is handed back before the new
// one is first drawn. A scene that opens with much to upload and compile reaches a lower highest this way
// than one loaded while the other still lives, as long as its first frame is whole. If the other was the
// active scene, the new one takes its place.
Task ReplaceScene(std::string_view name, std::string_view replaced);

bool SceneExists(std::string_view name);
bool IsSceneLoaded(std::string_view name);

// The scene that takes new objects without a parent. While none is set, they outlive all scenes.
void SetActiveScene(std::string_view name);
Object ActiveScene();
// The name of the scene that holds `object`, as it was given to LoadScene; empty for one that is kept.
std::string SceneNameOf(const Object& object);

// Moves the object out of its scene, so that it outlives it. Its template's bindings end with the scene.
void KeepAcrossScenes(const Object& object);

}  // namespace engine
