#pragma once

#include "match/rules/shot_records.h"
#include "practice/tutorial/tutorial_states.h"

namespace Tutorial {

enum class StrikerTutorialTypeEnum { BasicShot, CurveShot, FastShot, Completed };

// The three swipes that a striker is taught, and how far he has come. Practice and the first matches share
// that progress, so a step passed in one is passed in both.
class StrikerTutorial {
 public:
  // Begins at the saved step.
  explicit StrikerTutorial(const TutorialInfo& info);

  StrikerTutorialTypeEnum Step() const { return static_cast<StrikerTutorialTypeEnum>(tutorialIndex); }
  bool IsCompleted() const { return Step() == StrikerTutorialTypeEnum::Completed; }

  // Counts a turn against the present step, and shows the step if the player is the striker.
  void ShowTutorial(bool isStriker);
  // Takes the step off the screen.
  void ResetTutorial();
  // Moves on if the swipe does what the step asks, or if the player has been asked often enough.
  void StrikerInputReceived(const StrikerInputValues& swipe);

 private:
  bool Passes(const StrikerInputValues& swipe) const;
  void NextTutorial();

  engine::Node highlight;
  int tutorialIndex;
  int countFlip = 0;
  std::unique_ptr<TutorialStates> state;  // Null once completed.
};

}  // namespace Tutorial
