#pragma once

#include <map>
#include <memory>

#include "engine/audio/audio_clip.h"

namespace engine {

// The loudspeaker, as the current OpenAL context: there is one at most. Only the mixer and its sources use
// it.
class AudioDevice {
  class Buffer;
  class BufferedVoice;
  class Streamer;

 public:
  // One clip on the device. A short clip is decoded whole on another thread, and the voice is silent until
  // that is done; a long one is read a block at a time, on the device's own thread, while it plays.
  class Voice {
   public:
    Voice() = default;
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    virtual ~Voice() = default;

    virtual void Configure(float gain, float pitch, bool loop) = 0;
    // False while the clip is still being decoded: try again later.
    virtual bool Start(float fromSeconds) = 0;
    virtual void Stop() = 0;
  };

  // Null when the machine has no sound device.
  static std::unique_ptr<AudioDevice> Open();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;
  // Its voices must be gone by now.
  ~AudioDevice();

  std::unique_ptr<Voice> MakeVoice(const AudioClip& clip);
  void SetSuspended(bool isSuspended);

 private:
  AudioDevice() = default;

  std::map<base::Path, std::shared_ptr<Buffer>> buffers;
  // Started with the first long clip.
  std::unique_ptr<Streamer> streamer;
};

}  // namespace engine
