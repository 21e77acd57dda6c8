#include "engine/assets/templates.h"
#include "engine/input.h"
#include "ui/home/home_dependency_manager.h"
#include "ui/language/language_selection_popup.h"
#include "ui/sound/audio_constants.h"
#include "ui/sound/sound.h"

// Opens the choice of languages over the home scene, and closes it on the back key.
class HomeLanguageButton : public engine::Behaviour {
  void OnStart() override { GetObject().As<engine::Button>().OnClick().Add(this, &HomeLanguageButton::Open); }

  void Open() {
    if (popup) return;
    Sound::Play(AudioConstants::NAVIGATION);
    popup = engine::Instantiate<LanguageSelectionPopup>(LanguageSelectionPopup::kTemplate,
                                                        ZureVodorDependencyManager::Instance->subPanel);
    popup->Show();
  }

  void OnUpdate() override {
    // A popup that is about to restart the game has to stay, and goes with the scene.
    if (!popup || popup->IsRestarting()) return;
    if (engine::KeyPressed(engine::Key::Back)) popup->Hide();
    // The tabs leave the back key alone for as long as anything lies in the sub-panel.
    if (!popup->IsShown()) popup->GetObject().Destroy();
  }

  void OnDestroy() override {
    if (popup && !popup->IsRestarting()) popup->GetObject().Destroy();
  }

  engine::Ref<LanguageSelectionPopup> popup;
};

REGISTER_BEHAVIOUR(HomeLanguageButton);
