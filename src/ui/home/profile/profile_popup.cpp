/*
 * Closes the profile popup with a sound, and gives the top bar its profile button back on
 * destruction; the top panel may be gone by then, hence the check.
 */
#include "ui/home/profile/profile_popup.h"

#include "ui/home/top_bar/top_panel.h"
#include "ui/popups/dependency_manager.h"
#include "ui/sound/audio_constants.h"
#include "ui/sound/sound.h"

REGISTER_BEHAVIOUR(ProfilePopup);

void ProfilePopup::OnStart() {
  closeButton.OnClick().Add(this, [this] {
    Sound::Play(AudioConstants::BACK);
    UI::DependencyManager::instance->ClosePopup(GetObject());
  });
}

void ProfilePopup::OnDestroy() {
  if (TopPanel::instance) TopPanel::instance->EnableDisableProfileButton(true);
}
