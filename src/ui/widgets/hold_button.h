/*
 * Declares a button behaviour that reports press and release through two events and blends its
 * colours by how long it has been held.
 */
#pragma once

#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"

// A Tap that lights up while it is held.
class HoldButton : public engine::Behaviour {
 public:
  engine::Event<> OnPointerDownEvent;
  engine::Event<> OnPointerUpEvent;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void SetPressed(bool pressed);
  void Apply();

  engine::Button button = GetObject().As<engine::Button>();
  engine::Graphic TargetGraphic = Field("targetGraphic");
  engine::Text TargetText = Field("targetText");
  float TransitionDuration = Field("transitionDuration");
  Color BaseBackgroundColor = Field("baseBackgroundColor");
  Color BaseTextColor = Field("baseTextColor");
  Color EnabledBackgroundColor = Field("enabledBackgroundColor");
  Color EnabledTextColor = Field("enabledTextColor");
  // Read from the text itself, so it must stay declared after TargetText.
  int restingWeight = TargetText.Property("weight");
  // Runs between 0 and TransitionDuration; an early release turns back from the value reached.
  float timeScrub = 0;
};
