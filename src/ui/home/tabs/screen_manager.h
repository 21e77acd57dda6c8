#pragma once

#include <vector>

#include "engine/behaviour.h"

class ScreenAnimations;

// Sits on the root of a tab screen, and brings its animated parts in and out.
class ScreenManager : public engine::Behaviour {
 public:
  ScreenManager();

  void SetTransition(bool transitionIn);
  // Takes a part out of the transitions and resets it, or puts it back and plays it.
  void SuppressAnimation(const engine::Ref<ScreenAnimations>& component, bool suppress);
  // For a part to report that its entry has ended.
  void CompnentFinished();
  bool HasCompleted() const { return hasCompleted; }

 private:
  struct ScreenAnimationComponent {
    engine::Ref<ScreenAnimations> animationComponent;
    bool suppress = false;
  };

  std::vector<ScreenAnimationComponent> screenAnimationComponent;
  std::size_t completedComponents = 0;
  bool hasCompleted = true;
};
