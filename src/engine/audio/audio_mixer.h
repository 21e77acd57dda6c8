#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_device.h"

namespace engine {

class AudioSource;

// Moves every audio source along the game's clock, and owns the device that makes them heard, if there is
// one. The process has one mixer at a time, and it outlives the sources.
class AudioMixer {
 public:
  enum class Output { Silent, Loudspeaker };

  // Asked for a loudspeaker that the machine lacks, it says so once and stays silent.
  explicit AudioMixer(Output output);
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;
  ~AudioMixer();

  // Throws when there is none.
  static AudioMixer& Current();

  // Once a frame, with unscaled time: slow motion does not slow the sound.
  void Advance(float seconds);
  // Holds everything where it is while the app is in the background.
  void SetSuspended(bool isSuspended);

 private:
  friend class AudioSource;

  std::unique_ptr<AudioDevice> device;
  std::vector<AudioSource*> sources;
  bool suspended = false;
};

}  // namespace engine
