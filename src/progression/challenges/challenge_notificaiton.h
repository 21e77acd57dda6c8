#pragma once

#include "core/records/challenges.h"
#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"

// A toast that tells of one more part of a daily challenge done: it slides in, fills its bar by that part,
// holds, and slides out. At home each notice has its own toast; in a match they take turns, through
// DataManager::UIData::challengeNotifQueue, whose head is the toast on screen.
class ChallengeNotificaiton : public engine::Behaviour {
 public:
  // A challenge without parts, or with a count outside them, shows nothing and the toast goes at once.
  void ShowNotification(const ChallengeObject& challenge);
  const ChallengeObject& Challenge() const { return challengeObject; }

  // The home scene's toasts, one per challenge that moved on; none outside home.
  static void ShowAtHome(const ChallengeObject& challenge);
  // A match's notice: queued, and shown at once when none is showing.
  static void EnqueueInMatch(const ChallengeObject& challenge);

 private:
  void UpdateNotification();
  engine::Routine AnimateNotification();
  // Slides in, fills the bar by one part, holds and slides out.
  engine::Routine PlayOnce();
  engine::Routine AnimateSlider();
  // In from above, or out again, fading.
  engine::Routine Slide(Vec2 from, Vec2 to, float alpha);
  void DestroyThis();
  void ShowBar(float fill, int parts);

  ChallengeObject challengeObject;
  bool inMatch = false;

  engine::Text challengeName = Field("challengeName");
  engine::Image challengeIcon = Field("challengeIcon");
  engine::Widget slider = Field("slider");
  engine::Image sliderFill = Field("sliderFill");
  engine::Text sliderText = Field("sliderText");
  engine::Object challengeCompleteSlider = Field("challengeCompleteSlider");
  // Where it comes in from and leaves to, upwards of its place.
  Vec2 offset = Field("offset");
  float slideSeconds = Field("slideSeconds").Or(0.25f);
  float holdSeconds = Field("holdSeconds").Or(1.0f);
};
