#pragma once

#include <map>
#include <memory>

#include "engine/audio/audio_clip.h"

namespace engine {

// The loudspeaker, as the current OpenAL context: there is one at most. Only the mixer and its sources use
// it.
class AudioDevice {
  class Buffer;

 public:
  // One clip on the device. The clip is decoded on another thread, and the voice is silent until that is
  // done.
  class Voice {
   public:
    explicit Voice(std::shared_ptr<Buffer> buffer);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    void Configure(float gain, float pitch, bool loop);
    // False while the clip is still being decoded: try again later.
    bool Start(float fromSeconds);
    void Stop();

   private:
    std::shared_ptr<Buffer> buffer;
    unsigned id = 0;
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
};

}  // namespace engine
