/*
 * Keeps the one mixer in a file-wide pointer, through which sources enrol themselves, and passes
 * each frame's time on to them unless suspended.
 */
#include "engine/audio/audio_mixer.h"

#include "base/log.h"
#include "engine/audio/audio_source.h"

namespace engine {
namespace {

AudioMixer* current = nullptr;

}  // namespace

AudioMixer::AudioMixer(Output output) {
  if (current) throw std::logic_error("There is an audio mixer already");
  if (output == Output::Loudspeaker) {
    device = AudioDevice::Open();
    if (!device) base::log::Info("No sound device: the game runs silent");
  }
  // Set last: if opening the device throws, no destructor runs, and the pointer would be left
  // dangling.
  current = this;
}

AudioMixer::~AudioMixer() { current = nullptr; }

AudioMixer& AudioMixer::Current() {
  if (!current) throw std::logic_error("There is no audio mixer");
  return *current;
}

void AudioMixer::Advance(float seconds) {
  if (suspended) return;
  for (AudioSource* source : sources) source->Advance(seconds);
}

void AudioMixer::SetSuspended(bool isSuspended) {
  suspended = isSuspended;
  if (device) device->SetSuspended(isSuspended);
}

}  // namespace engine
