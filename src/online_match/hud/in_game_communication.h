#pragma once

#include <deque>

#include "engine/animation/animator.h"
#include "engine/canvas/widgets.h"

enum class FEEDBACKS {
  COUNT_DOWN,
  DECISIVE_SHOT,
  GOAL,
  SAVED,
  YOU_WIN,
  YOU_LOSE,
  OUT,
  TIME_OUT,
  TOO_EARLY,
  TOO_LATE,
  STOPPER,
  HIT,
  MISS,
};

// The big word banners of a match. They wait in line, so that two results never show at once.
class InGameCommunication : public engine::Behaviour {
 public:
  // `isMyTurn`: whether the local player is the striker, which decides if a goal or a save is good news.
  void AddFeedback(FEEDBACKS feedback, bool isMyTurn);
  // Drops those that are waiting. The one on screen plays to its end.
  void ClearQueue();
  bool IGCPresent() const { return !feedbackQueue.empty(); }

  // Tells whether any banner is showing or waiting.
  engine::Event<bool> IGCAction;

 private:
  struct FeedBackList {
    FEEDBACKS feedback;
    bool turn;
  };

  void OnCreate() override;
  void DequeueFeedBack();
  void Show(const FeedBackList& entry);
  const engine::Text& BannerFor(const FeedBackList& entry) const;

  engine::Text NegativeAnimIgc = Field("negativeAnimIgc");
  engine::Text PositiveAnimIgc = Field("positiveAnimIgc");
  engine::Text CountDownIgc = Field("countDownIgc");
  // The first is the one on screen.
  std::deque<FeedBackList> feedbackQueue;
};
