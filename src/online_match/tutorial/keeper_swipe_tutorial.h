#pragma once

#include "practice/tutorial/tutorial_states.h"

namespace Tutorial::KeeperTutorial {

// Shows the keeper which way to swipe to save the shot that is coming.
class KeeperSwipeTutorial final : public TutorialStates {
 public:
  using TutorialStates::TutorialStates;
  void PlayAnimations() override;
  void ResetAnimations() override;
};

}  // namespace Tutorial::KeeperTutorial
