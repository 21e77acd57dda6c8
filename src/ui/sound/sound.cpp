/*
 * Forwards each call to the AudioManager method of the same name. The instance is looked up afresh
 * on each call and tested before use, so callers need no check and nothing here holds state.
 */
#include "ui/sound/sound.h"

#include "ui/sound/audio_manager.h"

namespace Sound {

void Play(std::string_view name, float delay) {
  if (const auto audio = AudioManager::Instance()) audio->Play(name, delay);
}

void PlayOneOf(const std::vector<std::string_view>& names) {
  if (const auto audio = AudioManager::Instance()) audio->PlayOneOf(names);
}

void Stop(std::string_view name) {
  if (const auto audio = AudioManager::Instance()) audio->Stop(name);
}

void PlayStatic(std::string_view name) {
  if (const auto audio = AudioManager::Instance()) audio->PlayStatic(name);
}

void StopStatic(std::string_view name) {
  if (const auto audio = AudioManager::Instance()) audio->StopStatic(name);
}

}  // namespace Sound
