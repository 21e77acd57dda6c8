/*
 * Keeps state and position by the game's clock, and makes the voice, if there is one, follow.
 * Play, Resume and Advance lead to StartVoiceWhenDue, which waits until the position is no longer
 * negative. Constructor and destructor both need a current mixer.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_mixer.h"

namespace engine {
namespace {

constexpr float kLowestPitch = 0.01f;

}  // namespace

AudioSource::AudioSource(std::shared_ptr<const AudioClip> clip) : clip(std::move(clip)) {
  AudioMixer& mixer = AudioMixer::Current();
  if (mixer.device) voice = mixer.device->MakeVoice(*this->clip);
  mixer.sources.push_back(this);
}

AudioSource::~AudioSource() { std::erase(AudioMixer::Current().sources, this); }

void AudioSource::Play(float delay) {
  // Clears voiceStarted too, which is still set after a clip has run out by itself.
  StopVoice();
  state = State::Playing;
  position = -std::max(delay, 0.0f);
  StartVoiceWhenDue();
}

void AudioSource::Stop() {
  StopVoice();
  state = State::Stopped;
  position = 0;
}

void AudioSource::Pause() {
  if (state != State::Playing) return;
  StopVoice();
  state = State::Paused;
}

void AudioSource::Resume() {
  if (state != State::Paused) return;
  state = State::Playing;
  StartVoiceWhenDue();
}

void AudioSource::SetVolume(float value) {
  volume = std::clamp(value, 0.0f, 1.0f);
  ConfigureVoice();
}

void AudioSource::SetPitch(float value) {
  pitch = std::max(value, kLowestPitch);
  ConfigureVoice();
}

void AudioSource::SetLooping(bool value) {
  looping = value;
  ConfigureVoice();
}

void AudioSource::SetMuted(bool value) {
  muted = value;
  ConfigureVoice();
}

void AudioSource::Advance(float seconds) {
  if (state != State::Playing) return;
  if (position < 0) {
    // The rest of the frame in which a delay ends is dropped: skipping it would cut off the sound's attack.
    position = std::min(position + seconds, 0.0f);
  } else {
    position += seconds * pitch;
  }

  const float length = clip->Length();
  if (position >= length) {
    // Length 0 ends even a looping clip, as fmod by zero gives NaN.
    if (!looping || length == 0) {
      // The voice is left to ring out: the device may be a few milliseconds behind.
      state = State::Stopped;
      position = 0;
      return;
    }
    // Position 2.1 in a 2-second clip wraps to 0.1; a voice already started is not started again.
    position = std::fmod(position, length);
  }
  StartVoiceWhenDue();
}

void AudioSource::StartVoiceWhenDue() {
  // Start may refuse while the clip is being decoded; the next Advance asks again, with the
  // position reached by then.
  if (voice && !voiceStarted && position >= 0) voiceStarted = voice->Start(position);
}

void AudioSource::StopVoice() {
  if (voice) voice->Stop();
  voiceStarted = false;
}

void AudioSource::ConfigureVoice() {
  if (voice) voice->Configure(muted ? 0 : volume, pitch, looping);
}

}  // namespace engine
