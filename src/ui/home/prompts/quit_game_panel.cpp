/*
 * Ties three buttons to two actions; the action is read from its member at the click, so the
 * opener may assign it after creating the panel.
 */
#include "ui/home/prompts/quit_game_panel.h"

#include "ui/sound/audio_constants.h"
#include "ui/sound/sound.h"

REGISTER_BEHAVIOUR(QuitGamePanel);

void QuitGamePanel::OnStart() {
  const auto bind = [this](const engine::Button& button, const std::function<void()>& action) {
    button.OnClick().Add(this, [&action] {
      Sound::Play(AudioConstants::BACK);
      action();
    });
  };
  bind(closeButton, closeAction);
  bind(keepPlayingButton, closeAction);
  bind(quitButton, quitAction);
}
