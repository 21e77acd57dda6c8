#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/routine.h"
#include "ui/sound/audio_so.h"

// A sound that is ready to play: one audio source for each of its clips.
class LoadedSound : public base::Tracked {
 public:
  // Null, after a log line, when the sound or one of its clips is missing or damaged.
  static std::unique_ptr<LoadedSound> Load(std::string_view name);
  // Throws when the sound has no clip, or one that does not exist.
  explicit LoadedSound(AudioSO description);

  const std::string& Name() const { return asset.audioName; }
  const std::vector<std::unique_ptr<engine::AudioSource>>& Sources() const { return sources; }
  // Volumes and fades act on this one only.
  engine::AudioSource& FirstSource() const { return *sources.front(); }
  float ConfiguredVolume() const { return asset.clips.front().volume; }
  bool IsPlaying() const;

  // Each clip starts when the one before it has played 60 % of its length.
  void PlayAudioClips(float waitTime);
  void Stop();
  void SetMuted(bool muted);
  // Makes a loop end with its current round.
  void StopLooping();

  // A sound has one fade at a time: the newer replaces the older.
  void FadeTo(float volume, float duration);
  // Fades, then stops and goes back to the configured volume for the next start.
  void FadeOut(float volume, float duration);
  // Calls off a FadeOut, which would otherwise stop a sound that is wanted again.
  void CancelFadeOut();

 private:
  engine::Routine Fade(float target, float duration);

  AudioSO asset;
  std::vector<std::unique_ptr<engine::AudioSource>> sources;
  engine::Task fade;
  bool stopsAfterFade = false;
};
