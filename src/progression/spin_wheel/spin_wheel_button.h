#pragma once

#include <cstdint>

#include "engine/assets/templates.h"
#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"

// The home screen's way to the wheel: it counts down to the next free spin, asks the server for a wheel when
// the spin is ready, and offers a prize that was won and never claimed.
class SpinWheelButton : public engine::Behaviour {
 public:
  enum class SpinWheelButtonState { Await, Ready };

  // While the home screen is.
  static inline engine::Ref<SpinWheelButton> Instance;

  // After a claim has brought the next spin's time.
  void Refresh();
  // Opens the wheel that the last reply drew, unless one is open or there is none to build.
  void OpenSpinWheelPanel();
  void UpdateSpinWheelTimeIntoNotif() const;
  void SpinButtonFunction();

  SpinWheelButtonState State() const { return buttonState; }
  static float GetTimeLeftInSeconds(std::int64_t timeInMillisec);
  // "1h 30m", "12m 5s" or "45s".
  static std::string TimerText(std::int64_t secondsLeft);

 private:
  void OnCreate() override;
  void OnEnable() override { Refresh(); }
  void OnDisable() override;
  void OnUpdate() override;
  void ApplyLook();
  void UpdateTimer();
  void ShowTimeLeftNote();
  void FadeNote();
  void ScheduleUnclaimedPrize();

  SpinWheelButtonState buttonState = SpinWheelButtonState::Await;
  std::int64_t shownSeconds = -1;
  float noteStartAlpha = 0;
  float noteElapsed = 0;
  bool noteFading = false;
  engine::Task noteDelay;

  engine::Button spinPanelOpenButton = Field("spinPanelOpenButton");
  engine::Object timer = Field("timer");
  engine::Text timerText = Field("timerText");
  engine::Object spinNow = Field("spinNow");
  engine::Widget spinTimeLeftPopUp = Field("spinTimeLeftPopUp");
  engine::Image popUpBackdrop = Field("popUpBackdrop");
  engine::Widget popUpBallImage = Field("popUpBallImage");
  engine::Text popUpText = Field("popUpText");
  float timeLeftPopUpInitialAlpha = Field("timeLeftPopUpInitialAlpha").Or(0.6f);
  float popUpFadeDuration = Field("popUpFadeDuration").Or(1.0f);
  engine::Template spinWheelScreen = Field("spinWheelScreen");
};
