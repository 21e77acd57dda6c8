#pragma once

#include "engine/animation/animator.h"
#include "ui/animations/screen_animations.h"

// Animations that keep a screen alive while nothing happens on it.

// Fires its Animator's trigger "TriggerAgain" every ten seconds.
class AnimatorFire : public engine::Behaviour {
  void OnStart() override;

  engine::Ref<engine::Animator> animator = Field("animator");
};

// A pulse of scale that peaks halfway between 1 and `scale`.
class BloomUI : public engine::Behaviour, public IAnimations {
 public:
  void PlayAnim() override;
  void ResetAnim() override;

 private:
  enum class BloomState { AUTOMATED, TRIGGER };

  void OnStart() override;
  void OnDisable() override { pulse.Stop(); }
  engine::Routine Pulse();

  engine::Widget widget = GetObject().As<engine::Widget>();
  BloomState bloomState = Field("bloomState").Or(BloomState::AUTOMATED);
  bool isRepeating = Field("isRepeating").Or(true);
  bool randomOffset = Field("randomOffset").Or(false);
  float startOffset = Field("startOffset").Or(0.0f);
  float expandRate = Field("expandRate").Or(2.0f);
  float scale = Field("scale");
  Vec2 restingScale = widget.Scale();
  engine::Task pulse;
};

// Swings along `movementOffset`; `speed` is in degrees of the swing a second.
class BounceAnimation : public engine::Behaviour, public IAnimations {
 public:
  void PlayAnim() override;
  void ResetAnim() override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  engine::Routine Bounce();

  engine::Widget widget = GetObject().As<engine::Widget>();
  Vec2 movementOffset = Field("movementOffset");
  float speed = Field("speed").Or(1.0f);
  bool trigger = Field("trigger").Or(false);
  Vec2 start = widget.Offset();
};

// Moves between two colours, resting a little on each.
class ColourBounce : public engine::Behaviour, public IAnimations {
 public:
  void PlayAnim() override;
  void ResetAnim() override;

 private:
  engine::Routine Bounce();

  engine::Graphic image = GetObject().As<engine::Graphic>();
  Color startColor = Field("startColor").Or(Color{0, 0, 0});
  Color endColor = Field("endColor").Or(Color{0, 0, 0});
  float speed = Field("speed").Or(1.0f);
};

// Floats up by half of `yDelta` and down again, every `rate` seconds.
class FloatAnim : public engine::Behaviour {
  void OnEnable() override { StartRoutine(Float()); }
  void OnDisable() override { StopAllRoutines(); }
  engine::Routine Float();

  engine::Widget widget = GetObject().As<engine::Widget>();
  float yDelta = Field("yDelta");
  float rate = Field("rate").Or(3.0f);
  Vec2 rest = widget.Offset();
};

// An animation that runs after a delay, or when it is played, and may repeat.
class TimedDecoration : public engine::Behaviour {
 public:
  void PlayAnim();

 protected:
  // Unless it waits for a trigger. A random delay is at most `longestRandomDelay`.
  void PlayAfterDelay(float longestRandomDelay);
  virtual void Show(float progress) = 0;

 private:
  engine::Routine Run();

  bool isRepeating = Field("isRepeating").Or(false);
  bool randomStartTime = Field("randomStartTime").Or(false);
  bool startsViaTrigger = Field("startsViaTrigger").Or(false);
  float animStartTime = Field("animStartTime").Or(0.0f);
  float animDuration = Field("animDuration");
  float animRepeatTime = Field("animRepeatTime").Or(0.0f);
};

// Fades the colour of a sprite or a text away.
class FadeOut : public TimedDecoration, public IAnimations {
 public:
  void PlayAnim() override { TimedDecoration::PlayAnim(); }
  void ResetAnim() override { base::log::Debug("SYSTEM NOT IMPLEMENTED"); }

 private:
  void OnStart() override;
  void Show(float progress) override;

  engine::Graphic image = Field("image").Or(GetObject()).As<engine::Graphic>();
  Color from;
};

// Sweeps a glare across its parent, which should clip it.
class GlareAnimScript : public TimedDecoration {
  enum class TransitionDirection { Horizontal, Vertical };

  void OnEnable() override;
  void OnDisable() override { CancelDelayedCalls(); }
  void Show(float progress) override;

  engine::Widget glare = GetObject().As<engine::Widget>();
  TransitionDirection direction = Field("direction").Or(TransitionDirection::Horizontal);
};
