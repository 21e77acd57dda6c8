#pragma once

#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"

// Lets the player choose a language, and restarts the game in it. It animates itself, outside the popup
// stack.
class LanguageSelectionPopup : public engine::Behaviour {
 public:
  static constexpr char kTemplate[] = "Prefabs/Language/LanguageSelectionPopup";

  // Opens one over the screens under `parent`, which leave the back key alone while it lies there: this one
  // then closes on the back key, and goes once it has closed without a restart.
  static engine::Ref<LanguageSelectionPopup> Open(const engine::Template& from, const engine::Object& parent);

  void Show();
  void Hide();
  bool IsShown() const { return popupPanel.IsActive(); }
  // From the choice of another language on. Destroying it then would call the restart off.
  bool IsRestarting() const { return restart.IsRunning(); }
  // Shows it once in the game's lifetime on this device.
  void ShowIfFirstLaunch();
  // Rebuilds the buttons and marks the current language.
  void Init();
  void OnLanguageSelected(const std::string& languageCode);

 private:
  struct LanguageButton {
    engine::Button button;
    std::string languageCode;
  };

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

  void CreateLanguageButtons();
  void UpdateButtonStates();
  engine::Routine ReloadSceneWithNotification();
  void CreateReloadNotification();

  engine::Widget popupPanel = Field("popupPanel");
  engine::Object languageButtonContainer = Field("languageButtonContainer");
  engine::Template languageButtonPrefab = Field("languageButtonPrefab");
  engine::Button closeButton = Field("closeButton");
  engine::Button backgroundOverlay = Field("backgroundOverlay");
  engine::Template reloadNotification = Field("reloadNotification");
  float animationDuration = Field("animationDuration").Or(0.3f);

  std::vector<LanguageButton> languageButtons;
  std::string currentLanguageCode;
  bool isAnimating = false;
  bool goesOnceHidden = false;
  engine::Task restart;
};
