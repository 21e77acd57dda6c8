/*
 * Offers the distance label afresh at each practice reset, unless the level is over, and takes it
 * away on the shot; the practice manager must exist before this is enabled.
 */
#include "online_match/hud/distance_label.h"
#include "practice/session/practice_mode_manager.h"

// Points out a long shot in practice.
class StarDistanceViewer final : public DistanceLabel {
  void OnEnable() override {
    const auto& practice = PracticeMode::PracticeModeManager::Instance;
    practice->ResetAction.Add(this, &StarDistanceViewer::Display);
    practice->OnStrikerShootAction.Add(this, &StarDistanceViewer::Hide);
  }

  void Display() {
    if (!PracticeMode::Hud().isLevelPlayingOver()) StartRoutine(ShowIfLong());
  }
};

REGISTER_BEHAVIOUR(StarDistanceViewer);
