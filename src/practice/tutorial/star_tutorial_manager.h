#pragma once

#include "match/dependency_manager.h"
#include "practice/tutorial/hand_gesture.h"
#include "practice/tutorial/striker_tutorial.h"

namespace Tutorial {

// Teaches the three swipes on the first practice levels. It shows itself only until a level ends.
class StarTutorialManager : public SceneObjectController {
 public:
  static constexpr int TutorialTillLevel = 2;

  // The lesson comes up once the last shot's banners have gone, which it would otherwise cover.
  void StrikerPlayInitiated(Vec3 ballSpot);
  void StrikerInputReceived(const StrikerInputValues& swipe);
  // Has the hand swipe at the goal if the player lets five seconds pass.
  void ShowHandGesture();

 private:
  void OnEnable() override;
  void OnPause(bool paused) override;
  // False, with the tutorial hidden, when there is nothing to teach.
  bool InitTutorial();
  void DeactivateTutorial();
  void HideShootHandGesture();
  engine::Routine ShowAfterBanners(Vec3 ballSpot);

  engine::Object overlay = Field("overlay");
  engine::Node highlight = Field("highlight");
  std::optional<StrikerTutorial> steps;
  std::optional<HandGesture> handGesture;
  engine::Task handGestureCoroutine;
  engine::Task showing;
};

}  // namespace Tutorial
