#pragma once

#include <string>

#include "engine/animation/keyframes.h"
#include "engine/assets/localisation.h"
#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"

// A turning picture, and a word with running dots.
class LoadingAnimation : public engine::Behaviour {
 public:
  // Shows both and sets them going.
  void SetAnimText(std::string word);
  void StopAnimation(const std::string& word, bool isIconVisible, bool isAnimTextVisible);

 private:
  void OnEnable() override { Restart(); }
  void OnDisable() override { StopAllRoutines(); }
  void Restart();
  engine::Routine Rotate();

  engine::Widget image = Field("image");
  engine::Text text = Field("text");
  // Seconds for a turn, and the ease that each turn follows.
  float Duration = Field("duration");
  engine::Ease Animation = engine::EaseNamed(Field("animation").Or<std::string>("Linear")).value();
  std::string animText = engine::Localise("Loading_str");
};
