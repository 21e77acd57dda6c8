#pragma once

#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"

// The clock of a search: it counts down to the cancel button, and gives up when nobody comes.
class QueueTimer : public engine::Behaviour {
 public:
  void StartTimer();
  void MatchFound();
  void CancelFlow();

 private:
  engine::Routine CountDown();
  engine::Routine TimeOut(int time, std::function<void()> action);

  engine::Button CancelButton = Field("cancelButton");
  engine::Object label = Field("label");
  engine::Text timerText = Field("timerText");
  int timeForCancelButton = Field("timeForCancelButton").Or(10);
  int timeForQuitMatchmaking = Field("timeForQuitMatchmaking").Or(20);
};
