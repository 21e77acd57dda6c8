#include "engine/assets/templates.h"
#include "ui/home/home_dependency_manager.h"
#include "ui/language/language_selection_popup.h"
#include "ui/sound/audio_constants.h"
#include "ui/sound/sound.h"

// Opens the choice of languages over the home scene.
class HomeLanguageButton : public engine::Behaviour {
  void OnStart() override { GetObject().As<engine::Button>().OnClick().Add(this, &HomeLanguageButton::Open); }

  void Open() {
    if (popup) return;
    Sound::Play(AudioConstants::NAVIGATION);
    popup = LanguageSelectionPopup::Open(LanguageSelectionPopup::kTemplate,
                                         ZureVodorDependencyManager::Instance->subPanel);
  }

  // A popup that is about to restart the game has to stay, and goes with the scene.
  void OnDestroy() override {
    if (popup && !popup->IsRestarting()) popup->GetObject().Destroy();
  }

  engine::Ref<LanguageSelectionPopup> popup;
};

REGISTER_BEHAVIOUR(HomeLanguageButton);
