#pragma once

#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"

// The home screen's way into an online match.
class PlayButton : public engine::Behaviour {
 public:
  void PlayClicked();

 private:
  void OnCreate() override;
};

// The home screen's way into practice. It shows the level that the player has reached.
class HomeCareerButton : public engine::Behaviour {
 public:
  void CareerButtonClicked();

 private:
  void OnStart() override;

  engine::Text levelText = Field("levelText");
};
