#pragma once

#include <functional>

#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"

// What screens start and stop their decorations by.
class IAnimations {
 public:
  virtual void PlayAnim() = 0;
  virtual void ResetAnim() = 0;

 protected:
  ~IAnimations() = default;
};

// An animation that brings a part of a screen in (PlayAnim) or out (ResetAnim). A new one replaces the one
// that is running.
class ScreenAnimations : public engine::Behaviour, public IAnimations {
 public:
  void PlayAnim() final { PlayAnim({}); }
  void ResetAnim() final { ResetAnim({}); }
  // `callBack` runs when the animation has ended.
  void PlayAnim(std::function<void()> callBack) { Run(Play(), std::move(callBack)); }
  void ResetAnim(std::function<void()> callBack) { Run(Reset(), std::move(callBack)); }

  // Raised by the animations that a screen waits for, when they are as good as done.
  engine::Event<> finished;

 protected:
  virtual engine::Routine Play() = 0;
  virtual engine::Routine Reset() = 0;

  engine::Widget widget = GetObject().As<engine::Widget>();

 private:
  void Run(engine::Routine animation, std::function<void()> callBack);
  static engine::Routine CallBackAfter(engine::Routine routine, std::function<void()> action);

  engine::Task running;
};
