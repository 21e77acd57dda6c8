#pragma once

#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"

enum class TutorialState {
  Start,
  Shoot,
  SecondShoot,
  ThirdShoot,
  ShootOver,
  ShootOverNeg,
  KeeperSetup,
  KeeperSaveInfo,
  Save,
  End,
  CameraSwap,
  Idle,
};

// A caption that slides in from above the screen, to where its template places it.
class TutorialIGC : public engine::Behaviour {
 public:
  // Does nothing for a state that has no caption.
  void ShowIGC(TutorialState state);
  // At once, or after a while and by sliding.
  void HideIGC() const { rect.SetOffset(hiddenPosition); }
  void HideIGCCoroutine() { StartRoutine(HideTranslateIGC()); }

 private:
  void OnCreate() override { HideIGC(); }
  engine::Routine ShowTranslateIGC(bool autoRemove);
  engine::Routine HideTranslateIGC();
  engine::Routine SlideTo(Vec2 offset);

  engine::Widget rect = GetObject().As<engine::Widget>();
  engine::Text description = Field("description");
  Vec2 hiddenPosition = Field("hiddenPosition");
  float speed = Field("speed").Or(500.0f);
};
