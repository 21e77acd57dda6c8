#pragma once

#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"

// The challenges screen's entrance: the screen fades in while the season's number and its time left slide
// into their places on the cover, and the list does not scroll until all of it has played, so that a finger
// on the list cannot carry it off while the screen is still arriving.
class ChallengesUIManager final : public engine::Behaviour {
  void OnCreate() override;
  void OnStart() override;
  engine::Routine TransitionAnimation();

  engine::ScrollView scrollView = Field("scrollView");
  engine::Widget seasonNumberText = Field("seasonNumberText");
  engine::Widget seasonTimeText = Field("seasonTimeText");
  // How far to the right of their places the cover's texts start.
  float coverSlide = Field("coverSlide");
  float fadeSeconds = Field("fadeSeconds");
};
