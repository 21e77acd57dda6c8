/*
 * Shows swipes with a hand image, either as a repeated demonstration or as one stroke timed to a
 * moment. Both entry points scale their points to the canvas and stop what was running, so that
 * two routines do not pull at the same hand.
 */
#include "practice/tutorial/hand_movement.h"

#include "engine/canvas/screen.h"
#include "ui/animations/progress.h"

REGISTER_BEHAVIOUR(HandMovement);

namespace {

constexpr int kRuns = 10;
constexpr float kRunSeconds = 1;
constexpr float kRestSeconds = 0.2f;

}  // namespace

void HandMovement::AnimateTo(Vec2 startPosition, Vec2 endPosition, float delay) {
  StopAnimations();
  StartRoutine(Animate(startPosition * engine::CanvasSize(), endPosition * engine::CanvasSize(), delay));
}

void HandMovement::StrokeAt(Vec2 startPosition, Vec2 endPosition, float endsIn, float seconds,
                            std::function<void()> onStroke) {
  StopAnimations();
  StartRoutine(Stroke(startPosition * engine::CanvasSize(), endPosition * engine::CanvasSize(), endsIn,
                      seconds, std::move(onStroke)));
}

void HandMovement::StopAnimations() {
  StopAllRoutines();
  // A stopped routine does not reach its own line that hides the hand.
  hand.SetAlpha(0);
}

engine::Routine HandMovement::Animate(Vec2 from, Vec2 to, float delay) {
  co_await engine::Seconds(delay);
  hand.SetAlpha(1);
  for (int run = 0; run < kRuns; ++run) {
    hand.SetPosition(from);
    co_await engine::Seconds(kRestSeconds);
    hand.SetAlpha(1);
    // The square root makes the hand start fast and slow down: after a quarter of the time it is
    // halfway. A Speed of 2 halves the run.
    co_await Progress(kRunSeconds / Speed,
                      [=, this](float t) { hand.SetPosition(Mix(from, to, std::sqrt(t))); });
    hand.SetAlpha(0);
  }
}

engine::Routine HandMovement::Stroke(Vec2 from, Vec2 to, float endsIn, float seconds,
                                     std::function<void()> onStroke) {
  constexpr float kHoldSeconds = 0.6f;
  hand.SetPosition(from);
  hand.SetAlpha(1);
  // With endsIn 2 and seconds 0.5 the hand rests for 1.5. If endsIn is the shorter one, the stroke
  // starts at once and arrives later than asked.
  co_await engine::Seconds(std::max(0.0f, endsIn - seconds));
  onStroke();
  co_await Progress(seconds, [=, this](float t) { hand.SetPosition(Mix(from, to, std::sqrt(t))); });
  co_await engine::Seconds(kHoldSeconds);
  hand.SetAlpha(0);
}
