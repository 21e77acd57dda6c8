#pragma once

#include "core/utils/trigger.h"
#include "engine/animation/keyframes.h"
#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"

// The frame around a player's picture that fills while he takes his time over a shot. It only shows the time:
// the server says when it is up.
class TimerMaskController : public engine::Behaviour {
 public:
  TimerMaskController();

  void StartTimerWrapper() { SetHealth(turnTime); }
  // Runs on with this many seconds left.
  void SetHealth(float timeLeft);
  // Freezes it where it stands.
  void ExitTrigger();
  void ClearTimer();

 private:
  void OnDisable() override { ExitTrigger(); }
  engine::Routine CountDown(float elapsed);

  void ShowSeconds(float left, bool hurry) const;

  engine::Image timerImage = Field("timerImage");
  // The whole seconds left, over the picture; absent on a card that shows only the ring.
  engine::Text secondsText = Field("secondsText").Or(engine::Text());
  // A glow around the screen's edges over the last seconds of the local player's own turn, seen wherever he
  // looks; only his card has one.
  engine::Widget hurryGlow = Field("hurryGlow").Or(engine::Widget());
  float turnTime = Field("turnTime").Or(7.5f);
  engine::Keyframes<Color> timerGradient{
      {{0.3f, Field("calmColor")}, {0.6f, Field("hurryColor")}, {0.8f, Field("lateColor")}}};
  Trigger timeOutTrigger;  // The ticking.
};
