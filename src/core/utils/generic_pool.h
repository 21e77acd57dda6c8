/*
 * Keeps copies of a template in two lists, the idle ones and those handed out, and moves handles
 * between them instead of creating and destroying objects. GetObject takes from the front of the
 * idle list and ReturnObject adds to its back, so the copy that has rested longest goes out first.
 * A copy must come back through ReturnObject to be used again.
 */
#pragma once

#include <deque>
#include <vector>

#include "core/utils/dont_destroy_helper.h"

// Reusable copies of one template, which outlive the scenes. T is their handle: Widget, Image, Node...
template <std::derived_from<engine::Object> T>
class GenericPool {
 public:
  GenericPool(engine::Template from, int initialSize) : from(std::move(from)) { ExpandPool(initialSize); }

  int ActiveCount() const { return static_cast<int>(activeObjects.size()); }
  int AvailableCount() const { return static_cast<int>(availableObjects.size()); }

  void ExpandPool(int additionalSize) {
    for (int i = 0; i < additionalSize; ++i) {
      const T& object = availableObjects.emplace_back(MakeCopy());
      object.SetActive(false);
      base::log::Debug("[GenericPool] Expanded pool with new object: {}", object.Name());
    }
  }

  T GetObject() {
    // Drops handles whose object no longer exists, so that a dead one is never handed out.
    std::erase_if(availableObjects, [](const T& object) { return !object; });
    if (availableObjects.empty()) {
      // With nothing idle the pool grows by one, straight into the active list. After
      // ExpandPool(2), a third GetObject without a return lands here.
      const T object = activeObjects.emplace_back(MakeCopy());
      base::log::Debug("[GenericPool] Instantiated new object: {}", object.Name());
      return object;
    }
    const T object = activeObjects.emplace_back(availableObjects.front());
    availableObjects.pop_front();
    object.SetActive(true);
    base::log::Debug("[GenericPool] Retrieved object from pool: {}", object.Name());
    return object;
  }

  // The handle is taken by value, so it stays usable after the erase below removes the list's own
  // entry.
  void ReturnObject(T object) {
    if (!object) return base::log::Warning("[GenericPool] Attempted to return a null object to the pool.");
    // Being in the active list is the proof that the object is out. A second return of the same
    // object erases nothing and stops here, so it cannot enter the idle list twice and be given to
    // two users.
    if (std::erase(activeObjects, object) == 0) {
      return base::log::Warning(
          "[GenericPool] Attempted to return an object that was not in the active objects set.");
    }
    object.SetActive(false);
    availableObjects.push_back(object);
    base::log::Debug("[GenericPool] Returned object to pool: {}", object.Name());
  }

  // Destroys every copy. The pool stays usable.
  void Cleanup() {
    // The exchange empties the list before the first Destroy, so the pool no longer holds these
    // handles while the objects go. The template is kept, which lets later calls make new copies.
    for (const T& object : std::exchange(availableObjects, {})) object.Destroy();
    for (const T& object : std::exchange(activeObjects, {})) object.Destroy();
    base::log::Debug("[GenericPool] Cleaned up all objects in the pool.");
  }

 private:
  T MakeCopy() const {
    const engine::Object copy = engine::Instantiate(from);
    DontDestroyHelper::SetDontDestroyOnLoad(copy);
    return copy.As<T>();
  }

  engine::Template from;
  std::deque<T> availableObjects;
  std::vector<T> activeObjects;
};
