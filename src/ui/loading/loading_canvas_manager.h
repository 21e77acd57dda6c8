#pragma once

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

 private:
  void OnCreate() override;
  void OnStart() override;

  void SetBackGround();
  void SetLoading();
  void LoginUI(LOGIN_RESULT result);
  void TakeToStore();
  void ShowOnly(const engine::Object& panel);

  engine::Image background = Field("background");
  engine::Image composite = Field("composite");
  engine::Text title = Field("title");
  engine::Ref<LoadingScreenBar> loadingScreenBar = Field("loadingScreenBar");
  engine::Object forceUpdatePanel = Field("forceUpdatePanel");
  engine::Button updateButton = Field("updateButton");
  engine::Object noInternetPanel = Field("noInternetPanel");
  engine::Object namePanel = Field("namePanel");
  bool isAskingForName = false;
};

}  // namespace Loading
