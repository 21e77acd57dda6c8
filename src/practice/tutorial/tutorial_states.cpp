/*
 * Builds a tutorial as a linked chain of steps and draws the one at its head. CreateStates makes
 * the chain, PlayAnimations of the head picks a title and a clip for ShowSwipe, and
 * SwitchToNextState clears the screen and gives up the rest. The steps hold their own TutorialInfo
 * but work on the same overlay, so one has to be reset before the next is shown.
 */
#include "practice/tutorial/tutorial_states.h"

#include "ui/language/language_utils.h"

namespace Tutorial {

using LanguageUtils::GetLocaleString;

namespace {

// Clear of the grass, which would flicker through it.
constexpr float kHighlightHeight = 0.01f;

}  // namespace

// The animators are looked up on SwipeObject and TitlePanel, so those two must stay declared ahead
// of them in the struct. Ball and ring are both engine::Node: swapped arguments would still
// compile.
TutorialInfo::TutorialInfo(engine::Node ball, engine::Node highlight, const engine::Object& overlay)
    : HighlightObject(std::move(highlight)),
      BallPosition(std::move(ball)),
      SwipeObject(overlay.Property("swipeObject").As<engine::Widget>()),
      StraightSwipeImage(overlay.Property("straightSwipeImage").As<engine::Image>()),
      CurveSwipeImage(overlay.Property("curveSwipeImage").As<engine::Image>()),
      SwipeAnimator(SwipeObject.Get<engine::Animator>()),
      TitlePanel(overlay.Property("titlePanel").As<engine::Widget>()),
      Title(overlay.Property("title").As<engine::Text>()),
      TitleAnimator(TitlePanel.Get<engine::Animator>()),
      Hand(overlay.GetInChildren<HandMovement>()) {}

// Recursion ends one past the last kind. With three kinds and index 1, the second step owns the
// third, whose NextState is null.
std::unique_ptr<TutorialStates> TutorialStates::CreateStates(const TutorialInfo& info,
                                                             std::span<const Kind> sequence,
                                                             std::size_t index) {
  if (index >= sequence.size()) return nullptr;
  auto first = sequence[index](info);
  first->NextState = CreateStates(info, sequence, index + 1);
  return first;
}

void TutorialStates::ResetAnimations() {
  Info.SwipeObject.SetActive(false);
  Info.StraightSwipeImage.SetFillAmount(0);
  Info.CurveSwipeImage.SetFillAmount(0);
  Info.TitleAnimator->Play(ANIM_STOP);
  Info.Title.SetText("");
  if (Info.HighlightObject) Info.HighlightObject.SetActive(false);
}

// The successor is moved out, so the caller can destroy this step without taking the rest of the
// chain with it.
std::unique_ptr<TutorialStates> TutorialStates::SwitchToNextState() {
  ResetAnimations();
  return std::move(NextState);
}

// The ring is placed once, from where the ball is at this call; it does not follow the ball
// afterwards.
void TutorialStates::ShowSwipe(const std::string& title, std::string_view swipeClip) const {
  Info.HighlightObject.SetPosition(X_Z(Info.BallPosition.Position()) + VectorUp(kHighlightHeight));
  Info.HighlightObject.SetActive(true);
  Info.Title.SetText(title);
  Info.TitlePanel.SetActive(true);
  Info.TitleAnimator->Play(ANIM_PLAY);
  Info.SwipeObject.SetActive(true);
  Info.SwipeAnimator->Play(swipeClip);
}

void StraightShotTutorial::PlayAnimations() {
  ShowSwipe(GetLocaleString("Swipe_on_screen_to_strike_the_ball"), "straight_swipe");
}

void CurveShotTutorial::PlayAnimations() {
  ShowSwipe(GetLocaleString("Try_curved_swipe_to_spin_the_ball"), "curved_swipe");
}

void FastShotTutorial::PlayAnimations() {
  ShowSwipe(GetLocaleString("Swipe_faster_to_increase_ball_speed"), "fast_swipe");
}

}  // namespace Tutorial
