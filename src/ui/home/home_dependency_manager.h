#pragma once

#include "engine/behaviour.h"

class BackgroundManager;
class ScreenTransitionManager;
class TabSwitch;
class TopPanel;
namespace UI {
class CameraManager;
}

// Where the parts of the home scene find each other.
class ZureVodorDependencyManager : public engine::Behaviour {
 public:
  // Absent outside the home scene.
  static inline engine::Ref<ZureVodorDependencyManager> Instance;

  ZureVodorDependencyManager();

  // Puts the keeper on show instead of the striker, or the other way round.
  void SetKeeper(bool set);
  // Puts the player's selected ball at both figures' feet.
  void UpdateBall() const;

  const engine::Ref<BackgroundManager> backgroundManager;
  const engine::Ref<TabSwitch> tabsSwitchManager;
  const engine::Ref<TopPanel> topPanel;
  const engine::Ref<UI::CameraManager> cameraManager;
  const engine::Ref<ScreenTransitionManager> screenTransitionManager;
  const engine::Object bottomPanel = Field("bottomPanel");
  // Holds the tab screen.
  const engine::Object currentPanel = Field("currentPanel");
  // Holds a feature screen that covers the tabs, and handles the back key itself.
  const engine::Object subPanel = Field("subPanel");
  const engine::Object striker = Field("striker");
  const engine::Object keeper = Field("keeper");

 private:
  void OnCreate() override;
};
