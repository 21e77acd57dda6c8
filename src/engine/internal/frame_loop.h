#pragma once

#include "base/event.h"
#include "engine/routine.h"

// What the frame loop calls in the other parts of the engine.
namespace engine::internal {

enum class Drop { Ended, All };

void ResumeRoutines(Wait::Phase phase);
void DropRoutines(Drop which);
int RoutineCount();

void AdvanceTweens();
void DropTweens(Drop which);

void UnloadAllScenes();
// Whether the active scene's template asks for its world on the decorations' beat (engine::WorldTime).
bool WorldOnTheBeat();

// For engine systems that are not behaviours.
struct FrameEvents {
  base::Event<> afterFixedStep;
  // After the late updates: the last chance to change what the frame shows.
  base::Event<> beforeDrawing;
  // Before Qt shuts down.
  base::Event<> stopping;
};
FrameEvents& Frame();

}  // namespace engine::internal
