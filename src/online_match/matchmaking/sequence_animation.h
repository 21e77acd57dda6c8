#pragma once

#include "engine/animation/animator.h"
#include "engine/canvas/widgets.h"

// What follows the reel's stop: the scene's clip "OpponentFound", whose cue "StartTimer" sets off the last
// countdown, and then the match.
class SequenceAnimation : public engine::Behaviour {
 public:
  void OpponentFoundAnimation();

 private:
  void OnStart() override;
  void PlayAttributeDisplayAudio();
  void StartTimer() { StartRoutine(CountDown()); }
  engine::Routine CountDown();

  engine::Ref<engine::Animator> playableDirector = Field("playableDirector");
  engine::Text timerText = Field("timerText");
  engine::Image timerRing = Field("timerRing");
};
