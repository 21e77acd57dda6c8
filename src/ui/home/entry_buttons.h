#pragma once

#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"
#include "ui/language/language_selection_popup.h"

// The home screen's way into an online match.
class PlayButton : public engine::Behaviour {
 public:
  void PlayClicked();

 private:
  void OnCreate() override;
};

// The home screen's way into practice. It shows the level that the player has reached.
class HomeCareerButton : public engine::Behaviour {
 public:
  void CareerButtonClicked();

 private:
  void OnStart() override;

  engine::Text levelText = Field("levelText");
};

// Opens the choice of languages over the home scene, and closes it on the back key.
class HomeLanguageButton : public engine::Behaviour {
 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;
  void Open();

  engine::Ref<LanguageSelectionPopup> popup;
};
