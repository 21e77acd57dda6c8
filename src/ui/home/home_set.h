#pragma once

#include <string_view>
#include <vector>

#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"
#include "ui/home/tabs/tabs.h"

namespace UI {

// Chooses the view of the 3D set that suits a tab.
class CameraManager : public engine::Behaviour {
 public:
  void SetCameraPosition(Tabs tab);

 private:
  // The home view, the customisation view and the styles view.
  std::array<engine::Object, 3> virtualCameras = Field("virtualCameras");
};

}  // namespace UI

// Puts either the 3D set or a flat picture behind the tab screen. It sits on that picture.
class BackgroundManager : public engine::Behaviour {
 public:
  void SetBackground(Tabs tab);
  // Shows a picture, and saves the work of drawing the set behind it.
  void SetPanelBG(std::string_view path);
  // While a screen covers the whole scene, the set is not drawn whatever the tab.
  void SetCovered(bool covered);

 private:
  void ShowSet(bool show);

  bool setShown = true;
  int covers = 0;

  engine::Image bg = Field("bg");
  engine::Object cam = Field("cam");
};

// Put on a screen that covers the whole home scene with a picture of its own: once it has fully come in, the
// set behind it is no longer drawn, until it starts to leave or is gone.
class CoversHome : public engine::Behaviour {
  void OnUpdate() override;
  void OnDisable() override { Cover(false); }
  void Cover(bool now);

  engine::Widget widget = GetObject().As<engine::Widget>();
  bool covering = false;
};
