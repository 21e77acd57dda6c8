/*
 * Takes the striker through his practice swipes one step at a time and keeps his place in a saved
 * preference. On each turn ShowTutorial counts and displays the present step; StrikerInputReceived
 * then clears the display and judges the swipe. NextTutorial advances tutorialIndex and the state
 * chain together, so the two always name the same step.
 */
#include "practice/tutorial/striker_tutorial.h"

#include "core/records/player_prefs_constant.h"
#include "engine/preferences.h"

namespace Tutorial {

namespace {

// Has to keep the order of StrikerTutorialTypeEnum, because Step() casts an index into this list;
// index 3, one past its end, is Completed.
constexpr std::array<TutorialStates::Kind, 3> kStrikerTutorialOrder{
    TutorialStates::Make<StraightShotTutorial>, TutorialStates::Make<CurveShotTutorial>,
    TutorialStates::Make<FastShotTutorial>};
constexpr int kMostTurnsPerStep = 3;
constexpr float kLeastBend = 0.2f;
constexpr float kLeastDrawSpeed = 2.5f;

}  // namespace

StrikerTutorial::StrikerTutorial(const TutorialInfo& info)
    : highlight(info.HighlightObject),
      tutorialIndex(std::clamp<int>(engine::prefs::GetInt(PlayerPrefsConstant::CurrentTutorial), 0,
                                    kStrikerTutorialOrder.size())),
      state(TutorialStates::CreateStates(info, kStrikerTutorialOrder, tutorialIndex)) {}

// Turns of either side count. Once state is null the count stays at 0, which keeps
// StrikerInputReceived from entering NextTutorial without a step.
void StrikerTutorial::ShowTutorial(bool isStriker) {
  if (!state) return;
  state->ResetAnimations();
  ++countFlip;
  if (isStriker) state->PlayAnimations();
}

void StrikerTutorial::ResetTutorial() {
  if (state) state->ResetAnimations();
}

void StrikerTutorial::StrikerInputReceived(const StrikerInputValues& swipe) {
  ResetTutorial();
  // A step that was only given up on is saved with the next swipe, so leaving now brings it back.
  if (countFlip >= kMostTurnsPerStep) return NextTutorial();
  if (state && Passes(swipe)) NextTutorial();
  engine::prefs::SetInt(PlayerPrefsConstant::CurrentTutorial, tutorialIndex);
}

// The limits are strict and a bend to either side counts: a deltaX of -0.3 passes the curve step,
// 0.2 does not.
bool StrikerTutorial::Passes(const StrikerInputValues& swipe) const {
  if (Step() == StrikerTutorialTypeEnum::CurveShot) return std::abs(swipe.deltaX) > kLeastBend;
  if (Step() == StrikerTutorialTypeEnum::FastShot) return swipe.drawSpeed > kLeastDrawSpeed;
  return true;
}

void StrikerTutorial::NextTutorial() {
  ++tutorialIndex;
  countFlip = 0;
  state = state->SwitchToNextState();
  if (!state) highlight.Destroy();
}

}  // namespace Tutorial
