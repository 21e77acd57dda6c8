#pragma once

#include "engine/animation/animator.h"
#include "ui/animations/screen_animations.h"

// The ways in which a part of a screen comes and goes. Offsets run upwards, from where the layout puts it.

// Slides in from minus `offset` while it fades in, and back out again.
class CanvasGroupTransition : public ScreenAnimations {
  engine::Routine Play() override;
  engine::Routine Reset() override;
  void Show(float presence);

  Vec2 Offset = Field("offset");
  float AnimDuration = Field("animDuration");
};

// Grows while it fades in, and back.
class CanvasGroupScale : public ScreenAnimations {
  engine::Routine Play() override;
  engine::Routine Reset() override;
  void Show(float presence);

  Vec2 InitialScale = Field("initialScale");
  Vec2 FinalScale = Field("finalScale").Or(Vec2(1));
  float AnimDuration = Field("animDuration");
};

// Unfolds along one axis or both; its children show only while it is open.
class ButtonAnim : public ScreenAnimations {
  enum class OpenType { VerticalOpen, HorizontalOpen, HorizontalVerticalOpen };

  engine::Routine Play() override { return Fold(true); }
  engine::Routine Reset() override { return Fold(false); }
  engine::Routine Fold(bool opens);
  Vec2 CollapsedScale() const;

  float AnimDuration = Field("animDuration");
  OpenType AnimOpenType = Field("animOpenType").Or(OpenType::VerticalOpen);
  Vec2 openScale = widget.Scale();
};

// Fills its sprite, and empties it.
class ImageFill : public ScreenAnimations {
  void OnCreate() override;
  engine::Routine Play() override;
  engine::Routine Reset() override;

  engine::Image image = GetObject().As<engine::Image>();
  float AnimDuration = Field("animDuration");
  bool IsTrigger = Field("isTrigger").Or(true);
};

// Slides a text in from minus `offset` while it fades in; it leaves at once.
class TextTransition : public ScreenAnimations {
  engine::Routine Play() override;
  engine::Routine Reset() override;

  Vec2 Offset = Field("offset");
  float AnimDuration = Field("animDuration").Or(0.5f);
};

// One pulse of scale, whichever way it is played.
class ToggleScaler : public ScreenAnimations {
  engine::Routine Play() override;
  engine::Routine Reset() override { return Play(); }

  Vec2 offScale = Field("offScale");
  Vec2 onScale = Field("onScale");
  float duration = Field("duration");
};

// Eases over by `offset`, and back. Playing it twice moves it once.
class EaseTransition : public ScreenAnimations {
  void OnStart() override;
  engine::Routine Play() override { return MoveTo(restOffset + Offset); }
  engine::Routine Reset() override { return MoveTo(restOffset); }
  engine::Routine MoveTo(Vec2 target);

  Vec2 Offset = Field("offset");
  bool startsViaTrigger = Field("startsViaTrigger").Or(false);
  float animStartTime = Field("animStartTime").Or(0.0f);
  float animDuration = Field("animDuration");
  Vec2 restOffset = widget.Offset();
};

// Leaves the transition to an Animator's triggers "SetTransition" and "ResetTransition".
class TriggerAnimationComponent : public ScreenAnimations {
  engine::Routine Play() override { return Fire("SetTransition"); }
  engine::Routine Reset() override { return Fire("ResetTransition"); }
  engine::Routine Fire(const char* trigger);

  engine::Ref<engine::Animator> animator = Field("animator");
  float waitTime = Field("waitTime");
};
