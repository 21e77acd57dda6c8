#pragma once

#include <functional>

#include "engine/behaviour.h"

// Brings work from other threads onto the main one: what is queued runs, in order, in the next frame.
class MainThreadDispatcher : public engine::Behaviour {
 public:
  static void Initialize();
  static bool Exists();
  // Throws before Initialize.
  static MainThreadDispatcher& Instance();

  // From any thread. Throws for an empty action.
  void Enqueue(std::function<void()> action);

 private:
  void OnUpdate() override;
};
