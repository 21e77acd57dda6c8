#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"

namespace engine {

// Plays one clip, and falls silent when it is destroyed. Its state follows the game's clock and the device
// follows its state, so it behaves the same with and without a loudspeaker.
class AudioSource {
 public:
  explicit AudioSource(std::shared_ptr<const AudioClip> clip);
  AudioSource(const AudioSource&) = delete;
  AudioSource& operator=(const AudioSource&) = delete;
  ~AudioSource();

  // Starts from the beginning after `delay` seconds, cutting off what it was playing.
  void Play(float delay = 0);
  void Stop();
  void Pause();
  // Goes on from where it was paused; a source that was not paused stays as it is.
  void Resume();

  // Also while it waits out a delay, and while it is muted.
  bool IsPlaying() const { return state == State::Playing; }
  // Seconds into the clip; negative while it waits out a delay.
  float Position() const { return position; }

  const AudioClip& Clip() const { return *clip; }
  // From 0 to 1.
  float Volume() const { return volume; }
  void SetVolume(float value);
  // A pitch of 2 plays an octave higher, in half the time.
  void SetPitch(float value);
  void SetLooping(bool value);
  bool IsMuted() const { return muted; }
  void SetMuted(bool value);

 private:
  friend class AudioMixer;
  enum class State { Stopped, Playing, Paused };

  void Advance(float seconds);
  void StartVoiceWhenDue();
  void StopVoice();
  void ConfigureVoice();

  std::shared_ptr<const AudioClip> clip;
  std::unique_ptr<AudioDevice::Voice> voice;  // Null without a device.
  bool voiceStarted = false;
  State state = State::Stopped;
  float position = 0;
  float volume = 1;
  float pitch = 1;
  bool looping = false;
  bool muted = false;
};

}  // namespace engine
