#pragma once

#include <QMetaObject>
#include <atomic>
#include <memory>

class QQuickWindow;

// Keeps the process from growing over a long evening of matches.
namespace engine::internal {

// Call before anything large is allocated.
void TuneAllocator();
// Hands freed memory back to the system. It takes some milliseconds, so call it between scenes.
void ReleaseFreeMemory();

// Gives memory back on the render thread, just after a frame is shown, while it waits for the next one:
// - the heap's free pages, every half second. A match frees and takes memory at every frame, and pages freed
//   amid what lives on stay with the process until a trim: trimming as it plays takes about 2.5 MB off its
//   highest;
// - the software renderer's shader compiler, a second after the last of a burst of programs compiled. The
//   compiler keeps megabytes of its own, its library of built-in functions, from the first program that it
//   compiles to the end of the process, while a device compiles only on a first run or for a look that it
//   has never drawn, and then in bursts, as a scene first draws. The driver builds it again when a program
//   needs it.
class RenderThreadRelease {
 public:
  explicit RenderThreadRelease(QQuickWindow& window);
  ~RenderThreadRelease();
  RenderThreadRelease(const RenderThreadRelease&) = delete;
  RenderThreadRelease& operator=(const RenderThreadRelease&) = delete;

  // Call after each frame, on the game's thread.
  void AfterFrame(double realTime);

 private:
  QQuickWindow& window;
  QMetaObject::Connection counting;
  // Programs compiled, counted on the render thread.
  std::atomic<int> compiled{0};
  // One job at a time: a screen that draws nothing runs none.
  std::shared_ptr<std::atomic<bool>> jobWaiting = std::make_shared<std::atomic<bool>>(false);
  int compiledSeen = 0;
  double lastCompiled = 0;
  bool compilerInUse = false;
  double lastTrim = 0;
};

// Frees what the 3D renderer still holds for models that are gone. Call it between frames.
void SweepRenderCaches(const QQuickWindow& window);

// How many pipelines the 3D renderer keeps. A software renderer compiles each new one, and keeps it.
int KeptPipelines(const QQuickWindow& window);

}  // namespace engine::internal
