#pragma once

#include <functional>
#include <memory>

#include "engine/animation/ease.h"
#include "engine/canvas/widgets.h"
#include "engine/node.h"
#include "engine/routine.h"

namespace engine {

struct TweenState;

// A running change of a value. It starts with the next update, from the value that it finds then, and ends
// with its target. Dropping the handle does not stop it; co_await waits for its end.
//
//   ScaleTo(popup, 1, 0.2f).SetEase(Ease::OutBack).OnComplete(this, [this] { Shown(); });
class Tween {
 public:
  enum class Loop { Restart, Yoyo };
  static constexpr int kForever = -1;

  Tween() = default;
  explicit Tween(std::weak_ptr<TweenState> state) : state(std::move(state)) {}

  // The default is Ease::OutQuad.
  Tween SetEase(Ease ease) const;
  // With the overshoot of a Back curve, 1.70158 when none is given.
  Tween SetEase(Ease ease, float overshoot) const;
  Tween SetDelay(float seconds) const;
  Tween SetLoops(int count, Loop loop = Loop::Restart) const;
  Tween IgnoreTimeScale() const;
  // Shows itself only at the decorations' beats (DecorationTime), caught up to the time between: for an
  // endless decoration, so that a screen left alone draws nothing between two beats. It starts at the next.
  Tween OnTheBeat() const;
  // Not called when the tween is killed or `owner` is gone.
  Tween OnComplete(const base::Tracked* owner, std::function<void()> action) const;

  bool IsActive() const;
  // Stops where it is.
  void Kill() const;
  // Jumps to the end.
  void Complete() const;
  Wait operator co_await() const;

 protected:
  friend class Sequence;
  std::weak_ptr<TweenState> state;
};

// Tweens and calls on one time line. It takes over the tweens that it is given, and cannot yoyo.
class Sequence : public Tween {
 public:
  explicit Sequence(const base::Tracked* owner);

  // After all that is in it so far.
  Sequence Append(const Tween& tween) const;
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(std::function<void()> action) const;
  // Along with what was appended last.
  Sequence Join(const Tween& tween) const;
  Sequence Insert(float at, const Tween& tween) const;
};

Tween TweenNumber(const base::Tracked* owner, float from, float to, float seconds,
                  std::function<void(float)> apply);

Tween FadeTo(const Widget& widget, float alpha, float seconds);
Tween ScaleTo(const Widget& widget, float scale, float seconds);
Tween ScaleTo(const Widget& widget, Vec2 scale, float seconds);
Tween RotateTo(const Widget& widget, float degrees, float seconds);
Tween OffsetTo(const Widget& widget, Vec2 offset, float seconds);
Tween MoveTo(const Widget& widget, Vec2 position, float seconds);
Tween LocalMoveTo(const Widget& widget, Vec2 position, float seconds);
Tween ColorTo(const Graphic& graphic, Color color, float seconds);
Tween FillTo(const Image& image, float amount, float seconds);
Tween ValueTo(const Slider& slider, float value, float seconds);

Tween MoveTo(const Node& node, Vec3 position, float seconds);
Tween LocalMoveTo(const Node& node, Vec3 position, float seconds);
Tween RotateTo(const Node& node, Quat rotation, float seconds);
Tween ScaleTo(const Node& node, Vec3 scale, float seconds);

void KillTweens(const Object& target);

}  // namespace engine
