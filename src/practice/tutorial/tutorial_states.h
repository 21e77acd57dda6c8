#pragma once

#include <memory>
#include <span>

#include "engine/animation/animator.h"
#include "engine/node.h"
#include "practice/tutorial/hand_movement.h"

namespace Tutorial {

// What a tutorial's steps have to work with.
struct TutorialInfo {
  // `overlay` is a TutorialOverlay.
  TutorialInfo(engine::Node ball, engine::Node highlight, const engine::Object& overlay);

  engine::Node HighlightObject;  // The ring under the ball. Absent once the steps are done.
  engine::Node BallPosition;
  engine::Widget SwipeObject;
  engine::Image StraightSwipeImage;
  engine::Image CurveSwipeImage;
  engine::Ref<engine::Animator> SwipeAnimator;
  engine::Widget TitlePanel;
  engine::Text Title;
  engine::Ref<engine::Animator> TitleAnimator;
  engine::Ref<HandMovement> Hand;
};

// One step of a tutorial. It owns the steps that follow it.
class TutorialStates {
 public:
  using Kind = std::unique_ptr<TutorialStates> (*)(const TutorialInfo&);

  template <std::derived_from<TutorialStates> Step>
  static std::unique_ptr<TutorialStates> Make(const TutorialInfo& info) {
    return std::make_unique<Step>(info);
  }
  // The chain of the steps from `index` on; null when there are none.
  static std::unique_ptr<TutorialStates> CreateStates(const TutorialInfo& info,
                                                      std::span<const Kind> sequence, std::size_t index);

  explicit TutorialStates(TutorialInfo info) : Info(std::move(info)) {}
  virtual ~TutorialStates() = default;

  virtual void PlayAnimations() = 0;
  virtual void ResetAnimations();
  // Takes this step off the screen, and hands over the rest of the chain.
  std::unique_ptr<TutorialStates> SwitchToNextState();

 protected:
  static constexpr char ANIM_PLAY[] = "Play";
  static constexpr char ANIM_STOP[] = "Stop";

  // What the three shot steps have in common: a title, a swipe that draws itself, and the ring.
  void ShowSwipe(const std::string& title, std::string_view swipeClip) const;

  TutorialInfo Info;

 private:
  std::unique_ptr<TutorialStates> NextState;
};

class StraightShotTutorial final : public TutorialStates {
 public:
  using TutorialStates::TutorialStates;
  void PlayAnimations() override;
};

class CurveShotTutorial final : public TutorialStates {
 public:
  using TutorialStates::TutorialStates;
  void PlayAnimations() override;
};

class FastShotTutorial final : public TutorialStates {
 public:
  using TutorialStates::TutorialStates;
  void PlayAnimations() override;
};

}  // namespace Tutorial
