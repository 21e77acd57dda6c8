/*
 * Moves a hand image from the ball's place on the canvas to an end point, a given number of times,
 * then hides it.
 */
#include "practice/tutorial/hand_gesture.h"

#include "engine/canvas/screen.h"
#include "ui/animations/progress.h"

namespace {

Vec2 HandBallPos() { return engine::CanvasSize() / Vec2{2, 5}; }

}  // namespace

HandGesture::HandGesture(engine::Widget hand) : hand(std::move(hand)) { ShowHand(false); }

void HandGesture::ShowHand(bool show) const {
  hand.SetPosition(HandBallPos());
  hand.SetAlpha(show ? 1 : 0);
}

// For a striker on a canvas 1200 wide with a hand 100 wide, the spread is 150, so x falls between
// 450 and 750.
Vec2 HandGesture::PickEndPoint(bool striker) const {
  const Vec2 canvas = engine::CanvasSize();
  if (!striker) return {-canvas.x, HandBallPos().y};
  const float spread = std::abs(canvas.x / 6 - hand.Size().x / 2);
  return {canvas.x / 2 + engine::Rng().Range(-spread, spread), canvas.y / 2};
}

// The end point is picked once, so repeated swipes follow the same line. At a speed of 300, a
// distance of 600 takes 2 seconds.
engine::Routine HandGesture::ShootHandGesture(int frequency, bool striker, float delay) const {
  const Vec2 from = HandBallPos();
  const Vec2 to = PickEndPoint(striker);
  co_await engine::Seconds(delay);
  for (; frequency > 0; --frequency) {
    ShowHand(true);
    co_await Progress(glm::distance(from, to) / speed,
                      [=, this](float t) { hand.SetPosition(Mix(from, to, t)); });
  }
  ShowHand(false);
}
