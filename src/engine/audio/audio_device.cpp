#include "engine/audio/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <future>

namespace engine {
namespace {

// Sound drivers print a page of complaints while they look for a device that is not there.
class QuietStandardError {
 public:
  QuietStandardError() {
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  ~QuietStandardError() {
    dup2(original, STDERR_FILENO);
    close(original);
  }

 private:
  int original = dup(STDERR_FILENO);
};

ALCdevice* CurrentDevice() { return alcGetContextsDevice(alcGetCurrentContext()); }

}  // namespace

// A clip's samples, first on their way from the decoder and then on the device.
class AudioDevice::Buffer {
 public:
  explicit Buffer(const AudioClip& clip)
      : decoding(std::async(std::launch::async, &AudioClip::Decode, clip)) {
    alGenBuffers(1, &id);
  }
  ~Buffer() { alDeleteBuffers(1, &id); }

  // Nothing until the decoder is done.
  std::optional<ALuint> Ready() {
    if (!decoding.valid()) return id;
    if (decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return std::nullopt;
    if (const auto samples = decoding.get()) {
      alBufferData(id, samples->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples->values.data(),
                   static_cast<ALsizei>(std::span(samples->values).size_bytes()), samples->rate);
    }
    return id;
  }

 private:
  std::future<std::optional<AudioSamples>> decoding;
  ALuint id = 0;
};

AudioDevice::Voice::Voice(std::shared_ptr<Buffer> buffer) : buffer(std::move(buffer)) {
  alGenSources(1, &id);
  // Stereo goes straight to the two channels instead of through a pair of virtual loudspeakers.
  alSourcei(id, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
}

AudioDevice::Voice::~Voice() { alDeleteSources(1, &id); }

void AudioDevice::Voice::Configure(float gain, float pitch, bool loop) {
  alSourcef(id, AL_GAIN, gain);
  alSourcef(id, AL_PITCH, pitch);
  alSourcei(id, AL_LOOPING, loop);
}

bool AudioDevice::Voice::Start(float fromSeconds) {
  const auto samples = buffer->Ready();
  if (!samples) return false;
  Stop();
  alSourcei(id, AL_BUFFER, static_cast<ALint>(*samples));
  alSourcef(id, AL_SEC_OFFSET, fromSeconds);
  alSourcePlay(id);
  return true;
}

void AudioDevice::Voice::Stop() { alSourceStop(id); }

std::unique_ptr<AudioDevice> AudioDevice::Open() {
  const QuietStandardError quiet;
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) return nullptr;
  ALCcontext* context = alcCreateContext(device, nullptr);
  if (!context) {
    alcCloseDevice(device);
    return nullptr;
  }
  alcMakeContextCurrent(context);
  return std::unique_ptr<AudioDevice>(new AudioDevice);
}

AudioDevice::~AudioDevice() {
  buffers.clear();
  ALCdevice* device = CurrentDevice();
  ALCcontext* context = alcGetCurrentContext();
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context);
  alcCloseDevice(device);
}

std::unique_ptr<AudioDevice::Voice> AudioDevice::MakeVoice(const AudioClip& clip) {
  std::shared_ptr<Buffer>& buffer = buffers[clip.File()];
  if (!buffer) buffer = std::make_shared<Buffer>(clip);
  return std::make_unique<Voice>(buffer);
}

void AudioDevice::SetSuspended(bool isSuspended) {
  (isSuspended ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(CurrentDevice());
}

}  // namespace engine
