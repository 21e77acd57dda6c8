#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "core/scenes/game_scene_manager.h"
#include "core/utils/singleton.h"
#include "ui/sound/audio_constants.h"
#include "ui/sound/loaded_sound.h"

// Plays the game's sounds by name. Static sounds (music and ambiences) and preloaded effects are always
// there; the other effects come and go with their scene. A name that is not loaded logs a warning and plays
// nothing.
class AudioManager : public Singleton<AudioManager> {
 public:
  void Play(std::string_view name, float delay = 0);
  // One of the scene's sounds, picked at random.
  void PlayOneOf(const std::vector<std::string_view>& names);
  void Stop(std::string_view name);

  void PlayStatic(std::string_view name);
  void StopStatic(std::string_view name);
  void PlayStaticFade(std::string_view name, float duration);
  // Fades to `targetVolume`, then stops.
  void ExistStaticFade(std::string_view name, float duration, float targetVolume);

  void FadeBackgroundMusicVolume(float duration, float targetVolume);
  void ResetBackgroundMusicVolume(float duration);
  void SetBackgroundMusicVolume(float volume);

  // The player's two switches. A muted sound goes on playing.
  void CheckForBackgroundMusic(bool isOn);
  void CheckForSoundEffect(bool isOn);
  // Never unmutes what the player has switched off.
  void MuteTogglePreloadedSounds(bool isMute);
  // Silences the music and holds the effects where they are, until MuteOff.
  void MuteOn();
  void MuteOff();

  // At the start of every scene switch. The home screen also gets its music.
  void LoadAudio(GameSceneManager::Scenes scene);
  // Replaces the scene's sounds; those that are playing may finish.
  void LoadSceneSounds(std::span<const std::string_view> names);
  // Drops the scene's sounds and cuts them off.
  void DestroyAudioImmediately();

  // Among all three kinds of sound; null when it is not loaded. Not to be kept.
  const LoadedSound* FindLoaded(std::string_view name) const;

 private:
  using SoundList = std::vector<std::unique_ptr<LoadedSound>>;

  void OnCreate() override;

  LoadedSound* RequireEffect(std::string_view name) const;
  LoadedSound* RequireStatic(std::string_view name) const;
  // Everything but the music.
  std::vector<LoadedSound*> SoundEffects() const;

  std::vector<std::string> staticNames = Field("staticSounds");
  std::vector<std::string> preLoadedNames = Field("preLoadedSounds");

  SoundList staticSounds;
  SoundList preLoadedSounds;
  SoundList sounds;
  // Sounds of earlier scenes that have yet to end.
  SoundList finishing;
};
