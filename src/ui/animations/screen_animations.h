#pragma once

#include <functional>
#include <optional>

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
// that is running. One that the part's deactivation cut short, or that was asked for while the part was
// inactive, plays from its start when the part is active again, so that a screen which covered the part for
// a while does not leave it half shown.
class ScreenAnimations : public engine::Behaviour, public IAnimations {
 public:
  void PlayAnim() final { PlayAnim({}); }
  void ResetAnim() final { ResetAnim({}); }
  // `callBack` runs when the animation has ended.
  void PlayAnim(std::function<void()> callBack) { Run(true, std::move(callBack)); }
  void ResetAnim(std::function<void()> callBack) { Run(false, std::move(callBack)); }

  // Raised by the animations that a screen waits for, when they are as good as done.
  engine::Event<> finished;

 protected:
  virtual engine::Routine Play() = 0;
  virtual engine::Routine Reset() = 0;

  engine::Widget widget = GetObject().As<engine::Widget>();

 private:
  struct Asked {
    bool in = true;
    std::function<void()> callBack;
  };

  void OnEnable() override;
  void Run(bool in, std::function<void()> callBack);
  engine::Routine RunToTheEnd(bool in);

  engine::Task running;
  // The animation asked for last, until it has ended.
  std::optional<Asked> unfinished;
};
