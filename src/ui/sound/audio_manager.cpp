/*
 * Finds sounds by name in lists that own them and passes the work on to LoadedSound. OnCreate
 * fills the static and preloaded lists once; LoadAudio swaps the scene's list and moves what is
 * still playing to finishing, which a repeating task empties. Play and Stop look among the
 * preloaded and then the scene's sounds, the static calls only among the static ones. The stored
 * settings decide whether a newly loaded sound starts muted.
 */
#include "ui/sound/audio_manager.h"

#include "core/records/player_prefs_constant.h"
#include "engine/preferences.h"

REGISTER_BEHAVIOUR(AudioManager);

namespace {

using AudioConstants::BACKGROUND_MUSIC;

constexpr float kCleanUpInterval = 1;

// A setting that was never stored counts as on, as does any value but 0.
bool IsSwitchedOn(const char* setting) { return engine::prefs::GetInt(setting, 1) != 0; }

std::span<const std::string_view> SoundsOf(GameSceneManager::Scenes scene) {
  using enum GameSceneManager::Scenes;
  switch (scene) {
    case GAME_START: return AudioConstants::zureVodor;
    case PRACTICE_MODE: return AudioConstants::practiceMode;
    case MATCH_MAKING: return AudioConstants::matchMaking;
    case GAME_PLAY: return AudioConstants::gamePlay;
    case GAME_END: return AudioConstants::gameEnd;
    case BAG_OPEN: return AudioConstants::bagOpen;
    // Scenes without a list, BOOTSTRAP among them, get an empty span, so switching to them drops
    // the previous scene's sounds.
    default: return {};
  }
}

// Skips what fails to load, so the result can be shorter than `names`.
auto LoadAll(const auto& names) {
  std::vector<std::unique_ptr<LoadedSound>> loaded;
  for (const std::string_view name : names) {
    auto sound = LoadedSound::Load(name);
    if (!sound) continue;
    // A sound loaded while its switch is off has to start muted, since the switches act only on
    // sounds that are already loaded.
    sound->SetMuted(!IsSwitchedOn(name == BACKGROUND_MUSIC ? PlayerPrefsConstant::Music
                                                           : PlayerPrefsConstant::SoundEffect));
    loaded.push_back(std::move(sound));
  }
  return loaded;
}

// Compares the name stored in the asset, not the one it was loaded by; the two have to agree for a
// sound to be found. The list keeps ownership.
LoadedSound* FindIn(std::span<const std::unique_ptr<LoadedSound>> list, std::string_view name) {
  const auto found = std::ranges::find(list, name, &LoadedSound::Name);
  return found == list.end() ? nullptr : found->get();
}

LoadedSound* RequireIn(std::span<const std::unique_ptr<LoadedSound>> list, std::string_view name) {
  LoadedSound* sound = FindIn(list, name);
  if (!sound) base::log::Warning("Sound: {} not found!", name);
  return sound;
}

}  // namespace

void AudioManager::OnCreate() {
  Singleton::OnCreate();
  // A second manager stops here, so it loads no sounds and starts no clean-up.
  if (!IsTheInstance()) return;

  for (const char* setting : {PlayerPrefsConstant::Music, PlayerPrefsConstant::SoundEffect}) {
    if (!engine::prefs::HasKey(setting)) engine::prefs::SetInt(setting, 1);
  }
  staticSounds = LoadAll(staticNames);
  preLoadedSounds = LoadAll(preLoadedNames);
  // Without this, ended sounds would pile up in finishing from one scene switch to the next.
  Every(kCleanUpInterval, kCleanUpInterval,
        [this] { std::erase_if(finishing, std::not_fn(&LoadedSound::IsPlaying)); });
}

void AudioManager::Play(std::string_view name, float delay) {
  if (LoadedSound* sound = RequireEffect(name)) sound->PlayAudioClips(delay);
}

// Searches only the scene's sounds, unlike Play, so a name that is merely preloaded ends in the
// warning.
void AudioManager::PlayOneOf(const std::vector<std::string_view>& names) {
  if (names.empty()) return;
  if (LoadedSound* sound = RequireIn(sounds, engine::Rng().Pick(names))) sound->PlayAudioClips(0);
}

void AudioManager::Stop(std::string_view name) {
  if (LoadedSound* sound = RequireEffect(name)) sound->Stop();
}

void AudioManager::PlayStatic(std::string_view name) {
  if (LoadedSound* sound = RequireStatic(name)) sound->PlayAudioClips(0);
}

void AudioManager::StopStatic(std::string_view name) {
  LoadedSound* sound = RequireStatic(name);
  if (!sound) return;
  sound->Stop();
  for (const auto& source : sound->Sources()) {
    base::log::Debug("stopped: {}", source->Clip().File().stem().native());
  }
}

void AudioManager::PlayStaticFade(std::string_view name, float duration) {
  LoadedSound* sound = RequireStatic(name);
  if (!sound) return;
  // Comes before the volume is set to 0: PlayAudioClips cancels a fade-out too, and by restoring
  // the configured volume it would undo the 0.
  sound->CancelFadeOut();
  sound->FirstSource().SetVolume(0);
  sound->PlayAudioClips(0);
  // Rises from 0 to 0.8 when the first clip is configured at 0.8. Further clips are not faded.
  sound->FadeTo(sound->ConfiguredVolume(), duration);
}

void AudioManager::ExistStaticFade(std::string_view name, float duration, float targetVolume) {
  if (LoadedSound* sound = RequireStatic(name)) sound->FadeOut(targetVolume, duration);
}

void AudioManager::FadeBackgroundMusicVolume(float duration, float targetVolume) {
  if (LoadedSound* music = RequireStatic(BACKGROUND_MUSIC)) music->FadeTo(targetVolume, duration);
}

void AudioManager::ResetBackgroundMusicVolume(float duration) {
  if (LoadedSound* music = RequireStatic(BACKGROUND_MUSIC))
    music->FadeTo(music->ConfiguredVolume(), duration);
}

void AudioManager::SetBackgroundMusicVolume(float volume) {
  if (LoadedSound* music = RequireStatic(BACKGROUND_MUSIC)) music->FirstSource().SetVolume(volume);
}

void AudioManager::CheckForBackgroundMusic(bool isOn) {
  if (LoadedSound* music = RequireStatic(BACKGROUND_MUSIC)) music->SetMuted(!isOn);
}

// Ambiences count as effects here, as SoundEffects leaves out only the music.
void AudioManager::CheckForSoundEffect(bool isOn) {
  for (LoadedSound* effect : SoundEffects()) effect->SetMuted(!isOn);
}

void AudioManager::MuteTogglePreloadedSounds(bool isMute) {
  // With the effects switched off they are already muted, and a call with false must not bring
  // them back.
  if (!IsSwitchedOn(PlayerPrefsConstant::SoundEffect)) return;
  for (const auto& sound : preLoadedSounds) sound->SetMuted(isMute);
}

void AudioManager::MuteOn() {
  CheckForBackgroundMusic(false);
  for (const LoadedSound* effect : SoundEffects()) {
    std::ranges::for_each(effect->Sources(), &engine::AudioSource::Pause);
  }
}

void AudioManager::MuteOff() {
  // Reads the setting again, so music that the player switched off stays muted. The effects were
  // paused, not muted, so resuming leaves their own mute state alone.
  CheckForBackgroundMusic(IsSwitchedOn(PlayerPrefsConstant::Music));
  for (const LoadedSound* effect : SoundEffects()) {
    std::ranges::for_each(effect->Sources(), &engine::AudioSource::Resume);
  }
}

void AudioManager::LoadAudio(GameSceneManager::Scenes scene) {
  LoadSceneSounds(SoundsOf(scene));
  if (scene == GameSceneManager::Scenes::BOOTSTRAP) {
    // A restart takes the player off the pitch without a word to its scene.
    StopStatic(AudioConstants::STADIUM_AMBIANCE);
    StopStatic(AudioConstants::PRACTICE_AMBIANCE);
  }
  if (scene != GameSceneManager::Scenes::GAME_START) return;
  if (LoadedSound* music = RequireStatic(BACKGROUND_MUSIC)) {
    // A player who leaves a match at once comes home while the music is still fading out.
    music->CancelFadeOut();
    // Music that is still running goes on from where it is instead of starting over.
    if (!music->IsPlaying()) music->PlayAudioClips(0);
  }
}

// Loading reads only the sounds' short descriptions (the device decodes clips on other threads), so it is
// done within the call. Two scenes' sounds can therefore never mix, and a scene has its sounds from its first
// frame.
void AudioManager::LoadSceneSounds(std::span<const std::string_view> names) {
  // LoadAll runs first, so the old list stays in place until the new one is ready. The old sounds
  // then live in a temporary: those not moved to finishing are destroyed when the loop ends.
  for (auto& sound : std::exchange(sounds, LoadAll(names))) {
    if (!sound->IsPlaying()) continue;
    // A looping sound would otherwise go on playing and never leave finishing.
    sound->StopLooping();
    finishing.push_back(std::move(sound));
  }
}

void AudioManager::DestroyAudioImmediately() { sounds.clear(); }

// Logs nothing on a miss. Preloaded sounds win over the scene's, as in RequireEffect, and sounds
// in finishing are not found.
const LoadedSound* AudioManager::FindLoaded(std::string_view name) const {
  for (const SoundList* list : {&preLoadedSounds, &sounds, &staticSounds}) {
    if (const LoadedSound* sound = FindIn(*list, name)) return sound;
  }
  return nullptr;
}

// The first search is the silent one, so a name that is only in the scene's list logs no warning.
LoadedSound* AudioManager::RequireEffect(std::string_view name) const {
  LoadedSound* preloaded = FindIn(preLoadedSounds, name);
  return preloaded ? preloaded : RequireIn(sounds, name);
}

LoadedSound* AudioManager::RequireStatic(std::string_view name) const {
  return RequireIn(staticSounds, name);
}

// Takes in finishing too, so that a sound outliving its scene can still be muted or paused. The
// pointers are good only until one of the lists changes.
std::vector<LoadedSound*> AudioManager::SoundEffects() const {
  std::vector<LoadedSound*> effects;
  for (const SoundList* list : {&staticSounds, &preLoadedSounds, &sounds, &finishing}) {
    for (const auto& sound : *list) {
      if (sound->Name() != BACKGROUND_MUSIC) effects.push_back(sound.get());
    }
  }
  return effects;
}
