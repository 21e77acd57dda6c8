/*
 * Holds one dispatcher and a queue of actions guarded by a mutex. Enqueue adds to the queue from
 * whichever thread calls it, and OnUpdate empties it in order of arrival. Initialize must come
 * first, since Instance throws without it; calling it again changes nothing while the dispatcher
 * exists.
 */
#include "core/utils/main_thread_dispatcher.h"

#include <mutex>
#include <queue>

#include "core/utils/dont_destroy_helper.h"

namespace {

engine::Ref<MainThreadDispatcher> instance;
// Recursive, because a running action may queue another.
std::recursive_mutex queueMutex;
std::queue<std::function<void()>> executionQueue;

}  // namespace

void MainThreadDispatcher::Initialize() {
  if (!instance) instance = DontDestroyHelper::CreateLasting<MainThreadDispatcher>("MainThreadDispatcher");
}

bool MainThreadDispatcher::Exists() { return static_cast<bool>(instance); }

MainThreadDispatcher& MainThreadDispatcher::Instance() {
  if (!instance) throw std::logic_error("The main-thread dispatcher is not initialised yet");
  return *instance;
}

void MainThreadDispatcher::Enqueue(std::function<void()> action) {
  if (!action) throw std::invalid_argument("action");
  const std::scoped_lock lock(queueMutex);
  executionQueue.push(std::move(action));
}

void MainThreadDispatcher::OnUpdate() {
  const std::scoped_lock lock(queueMutex);
  // The queue is checked again after each action, so one queued by a running action still runs in
  // this same pass.
  while (!executionQueue.empty()) {
    const std::function<void()> action = std::move(executionQueue.front());
    // Removed before it runs, so an action that throws is not run again in the next frame.
    executionQueue.pop();
    action();
  }
}
