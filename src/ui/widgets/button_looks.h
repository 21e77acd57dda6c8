#pragma once

#include "engine/animation/tween.h"
#include "engine/behaviour.h"

// Small behaviours that make a Tap show its state.

// Swaps a button's picture when it is switched on or off.
class InteractableButton : public engine::Behaviour {
 public:
  void SetInteractable(bool state);

 private:
  engine::Button button = GetObject().As<engine::Button>();
  engine::Image image = Field("image");
  engine::Picture EnabledImage = Field("enabledImage");
  engine::Picture DisabledImage = Field("disabledImage");
};

// Shrinks a button under the finger, and lets it bounce back.
class PointerScale : public engine::Behaviour {
 private:
  void OnStart() override;
  void ScaleTo(Vec2 scale, engine::Ease ease);

  engine::Button button = GetObject().As<engine::Button>();
  Vec2 PointerDownScale = Field("pointerDownScale").Or(Vec2(0.8f));
  float TweenTime = Field("tweenTime").Or(0.2f);
  engine::Tween scaling;
};

// Shows one picture while its toggle is on and another while it is off.
class ToggleImageSwap : public engine::Behaviour {
 private:
  void OnCreate() override;
  void Apply() { TargetImage.SetPicture(toggle.IsOn() ? SelectedSprite : DeselectedSprite); }

  engine::Toggle toggle = GetObject().As<engine::Toggle>();
  engine::Image TargetImage = Field("targetImage").Or(GetObject()).As<engine::Image>();
  engine::Picture SelectedSprite = Field("selectedSprite");
  engine::Picture DeselectedSprite = Field("deselectedSprite");
};
