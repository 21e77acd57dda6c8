#pragma once

#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"

// Makes a language's button grow a little while a finger is on it.
class LanguageButtonUI : public engine::Behaviour {
 public:
  void OnPointerEnter();
  void OnPointerExit();

 private:
  void OnCreate() override;
  void OnDisable() override;
  void AnimateScale(float factor);

  bool enableHoverAnimation = Field("enableHoverAnimation").Or(true);
  float hoverScale = Field("hoverScale").Or(1.05f);
  float animationDuration = Field("animationDuration").Or(0.15f);

  engine::Button button = GetObject().As<engine::Button>();
  Vec2 originalScale = button.Scale();
};
