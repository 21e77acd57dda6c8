/*
 * Turns the menu's three buttons into two events, each with its sound and an analytics entry.
 * Close and keep playing both raise closeAction and differ only in what they play and log.
 * Quitting is final: it locks the menu and then raises quitAction. The menu does not hide itself,
 * but leaves that to whoever listens.
 */
#include "online_match/hud/pause_menu.h"

#include "ads_analytics/analytics/screen_events.h"
#include "ui/animations/ellipses_animation.h"
#include "ui/language/language_utils.h"
#include "ui/sound/audio_constants.h"
#include "ui/sound/audio_manager.h"
#include "ui/sound/sound.h"

REGISTER_BEHAVIOUR(PauseMenu);

using namespace FirebaseUtilsUI::GamePlayEvents;

namespace {

constexpr float kDotSeconds = 0.25f;

}  // namespace

void PauseMenu::OnCreate() {
  closeButton.OnClick().Add(this, &PauseMenu::OnCloseButtonClicked);
  keepPlayingButton.OnClick().Add(this, &PauseMenu::OnKeepPlayingClicked);
  quitMatchButton.OnClick().Add(this, &PauseMenu::OnQuitGameClicked);
}

void PauseMenu::OnCloseButtonClicked() {
  Sound::Play(AudioConstants::BACK);
  GamePauseEvent(GamePause::CLOSE);
  closeAction.SafeInvoke();
}

void PauseMenu::OnKeepPlayingClicked() {
  Sound::Play(AudioConstants::NAVIGATION);
  GamePauseEvent(GamePause::KEEP_PLAYING);
  closeAction.SafeInvoke();
}

void PauseMenu::OnQuitGameClicked() {
  // The first tap sets the flag and goes on; a later one stops here, so quitAction is raised only
  // once.
  if (std::exchange(isQuitting, true)) return;
  closeButton.SetInteractable(false);
  keepPlayingButton.SetInteractable(false);

  Sound::Play(AudioConstants::BACK);
  // The audio manager may not exist, and quitting must work without it.
  if (const auto& audio = AudioManager::Instance()) audio->DestroyAudioImmediately();
  GamePauseEvent(GamePause::QUIT);
  StartRoutine(EllipsesAnimation(quitButtonText, LanguageUtils::GetLocaleString("Quitting"), kDotSeconds)
                   .AnimateText());
  quitAction.SafeInvoke();
}
