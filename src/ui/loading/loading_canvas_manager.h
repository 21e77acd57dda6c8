#pragma once

#include <array>

#include "engine/assets/templates.h"
#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"
#include "net/session/login_result.h"
#include "ui/loading/loading_screen_bar.h"

namespace Loading {

// The loading screen's canvas, and the panels that it shows when something stops the login.
class CanvasManager final : public engine::Behaviour {
 public:
  void NoInternet();
  void UpdateMismatch();
  // The name entry of a new player.
  void ShowLogin();
  bool IsAskingForName() const { return isAskingForName; }

  void StartFreeLoadingBar();

  // For a loading screen about to be made: starts painting its two large pictures, whose painting its first
  // frame waited for, while the scene is made.
  static void PaintAhead();

 private:
  void OnCreate() override;
  void OnStart() override;

  void SetBackGround();
  void SetLoading();
  void LoginUI(LOGIN_RESULT result);
  void TakeToStore();

  enum class Panel { ForceUpdate, NoInternet, Name };
  // Makes the panel on its first showing and hides the others.
  engine::Object ShowOnly(Panel panel);

  engine::Image background = Field("background");
  engine::Image composite = Field("composite");
  engine::Text title = Field("title");
  engine::Ref<LoadingScreenBar> loadingScreenBar = Field("loadingScreenBar");
  // Where the panels stand. Most starts show none of them, so none is made before it is needed: together
  // they were half of what it took to make the loading screen.
  engine::Object panels = Field("panels");
  std::array<engine::Template, 3> panelTemplates{Field("forceUpdatePanel"), Field("noInternetPanel"),
                                                 Field("namePanel")};
  std::array<engine::Object, 3> madePanels;
  bool isAskingForName = false;
};

}  // namespace Loading
