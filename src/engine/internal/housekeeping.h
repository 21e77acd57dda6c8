#pragma once

class QQuickWindow;

// Keeps the process from growing over a long evening of matches.
namespace engine::internal {

// Call before anything large is allocated.
void TuneAllocator();
// Hands freed memory back to the system. It takes some milliseconds, so call it between scenes.
void ReleaseFreeMemory();

// Frees what the 3D renderer still holds for models that are gone. Call it between frames.
void SweepRenderCaches(const QQuickWindow& window);

// How many pipelines the 3D renderer keeps. A software renderer compiles each new one, and keeps it.
int KeptPipelines(const QQuickWindow& window);

}  // namespace engine::internal
