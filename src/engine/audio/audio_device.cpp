#include "engine/audio/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>
#include <fcntl.h>
#include <unistd.h>

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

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

// A short clip, decoded whole and shared by every voice that plays it.
class AudioDevice::BufferedVoice : public AudioDevice::Voice {
 public:
  explicit BufferedVoice(std::shared_ptr<Buffer> buffer) : buffer(std::move(buffer)) {
    alGenSources(1, &id);
    // Stereo goes straight to the two channels instead of through a pair of virtual loudspeakers.
    alSourcei(id, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
  }
  ~BufferedVoice() override { alDeleteSources(1, &id); }

  void Configure(float gain, float pitch, bool loop) override {
    alSourcef(id, AL_GAIN, gain);
    alSourcef(id, AL_PITCH, pitch);
    alSourcei(id, AL_LOOPING, loop);
  }

  bool Start(float fromSeconds) override {
    const auto samples = buffer->Ready();
    if (!samples) return false;
    Stop();
    alSourcei(id, AL_BUFFER, static_cast<ALint>(*samples));
    alSourcef(id, AL_SEC_OFFSET, fromSeconds);
    alSourcePlay(id);
    return true;
  }

  void Stop() override { alSourceStop(id); }

 private:
  std::shared_ptr<Buffer> buffer;
  ALuint id = 0;
};

// Keeps every long clip that plays a little ahead of the device: each has a few buffers, which the device
// plays in turn and this thread fills again with the next block of the clip as each is played out. All that
// touches a long clip's source takes the one lock.
class AudioDevice::Streamer {
 public:
  class Voice;

  Streamer() : thread([this](const std::stop_token& stop) { Run(stop); }) {}

  std::unique_ptr<AudioDevice::Voice> MakeVoice(const AudioClip& clip);

 private:
  // Often enough that the buffers ahead, about 0.7 s at the usual rates, never run dry, even at twice the
  // pitch.
  static constexpr auto kRefillInterval = std::chrono::milliseconds(40);

  void Run(const std::stop_token& stop);
  // With the lock held.
  void Wake() {
    woken = true;
    wake.notify_all();
  }

  std::mutex lock;
  std::condition_variable_any wake;
  bool woken = false;
  std::vector<Voice*> voices;
  std::jthread thread;
};

class AudioDevice::Streamer::Voice : public AudioDevice::Voice {
 public:
  Voice(Streamer& streamer, const AudioClip& clip) : streamer(streamer), clip(clip) {
    alGenSources(1, &id);
    alSourcei(id, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    alGenBuffers(static_cast<ALsizei>(spare.size()), spare.data());
    const std::scoped_lock held(streamer.lock);
    streamer.voices.push_back(this);
  }

  ~Voice() override {
    const std::scoped_lock held(streamer.lock);
    std::erase(streamer.voices, this);
    alSourceStop(id);
    alDeleteSources(1, &id);
    for (const Queued& block : queued) spare.push_back(block.buffer);
    alDeleteBuffers(static_cast<ALsizei>(spare.size()), spare.data());
  }

  void Configure(float gain, float pitch, bool loop) override {
    const std::scoped_lock held(streamer.lock);
    alSourcef(id, AL_GAIN, gain);
    alSourcef(id, AL_PITCH, pitch);
    const bool wasLooping = std::exchange(looping, loop);
    if (loop) atEnd = false;
    // Blocks of the next round may already be queued. They are dropped by starting again from where the
    // clip is, so that it ends with this round.
    if (wasLooping && !loop && playing && !startAt && WrapsAround()) {
      startAt = Position();
      streamer.Wake();
    }
  }

  bool Start(float fromSeconds) override {
    const std::scoped_lock held(streamer.lock);
    Halt();
    playing = true;
    startAt = fromSeconds;
    streamer.Wake();
    return true;
  }

  void Stop() override {
    const std::scoped_lock held(streamer.lock);
    Halt();
  }

  // On the streamer's thread, with the lock held.
  void Refill() {
    if (!playing) return;
    if (startAt) {
      // The file is opened here, the first time that the clip plays, rather than on the game's thread.
      if (!reader) reader.emplace(clip);
      if (!reader->IsOpen()) {
        playing = false;
        return;
      }
      const float from = *startAt;
      Halt();
      playing = true;
      reader->Seek(from);
      atEnd = false;
    }

    ALint played = 0;
    alGetSourcei(id, AL_BUFFERS_PROCESSED, &played);
    for (; played > 0 && !queued.empty(); --played) {
      ALuint buffer = queued.front().buffer;
      alSourceUnqueueBuffers(id, 1, &buffer);
      spare.push_back(buffer);
      queued.pop_front();
    }

    // Made on first need: not every long clip that a scene loads gets to play.
    if (samples.empty()) samples.resize(kBlockFrames * 2);
    while (!spare.empty() && !atEnd) {
      const AudioClipReader::Block block = reader->Read(samples, looping);
      if (block.frames == 0) {
        atEnd = true;
        break;
      }
      const ALuint buffer = spare.back();
      spare.pop_back();
      alBufferData(buffer, reader->Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                   static_cast<ALsizei>(block.frames * reader->Channels() * sizeof(std::int16_t)),
                   reader->Rate());
      alSourceQueueBuffers(id, 1, &buffer);
      queued.push_back({.buffer = buffer, .block = block});
    }

    if (queued.empty()) {
      // Played to the end.
      playing = false;
      return;
    }
    ALint state = 0;
    alGetSourcei(id, AL_SOURCE_STATE, &state);
    // A source that ran dry stops, and goes on once it has something again.
    if (state != AL_PLAYING) alSourcePlay(id);
  }

 private:
  struct Queued {
    ALuint buffer;
    AudioClipReader::Block block;
  };

  static constexpr int kBlockFrames = 8192;
  static constexpr int kBuffers = 4;

  // Stops the source and takes back all of its buffers.
  void Halt() {
    playing = false;
    startAt.reset();
    alSourceStop(id);
    alSourcei(id, AL_BUFFER, 0);
    for (const Queued& block : queued) spare.push_back(block.buffer);
    queued.clear();
  }

  bool WrapsAround() const {
    return std::ranges::adjacent_find(queued, [](const Queued& a, const Queued& b) {
             return b.block.start != a.block.start + a.block.frames;
           }) != queued.end();
  }

  // Seconds into the clip. The source counts its offset from the first buffer still queued.
  float Position() const {
    ALint offset = 0;
    alGetSourcei(id, AL_SAMPLE_OFFSET, &offset);
    for (const Queued& block : queued) {
      if (offset < block.block.frames) {
        return static_cast<float>(block.block.start + offset) / static_cast<float>(reader->Rate());
      }
      offset -= block.block.frames;
    }
    return 0;
  }

  Streamer& streamer;
  AudioClip clip;
  ALuint id = 0;
  std::optional<AudioClipReader> reader;
  std::vector<ALuint> spare = std::vector<ALuint>(kBuffers);
  std::deque<Queued> queued;
  std::vector<std::int16_t> samples;
  bool playing = false;
  bool looping = false;
  bool atEnd = false;
  // Set when the thread is to start the clip from here.
  std::optional<float> startAt;
};

std::unique_ptr<AudioDevice::Voice> AudioDevice::Streamer::MakeVoice(const AudioClip& clip) {
  return std::make_unique<Voice>(*this, clip);
}

void AudioDevice::Streamer::Run(const std::stop_token& stop) {
  std::unique_lock held(lock);
  while (!stop.stop_requested()) {
    woken = false;
    for (Voice* voice : voices) voice->Refill();
    wake.wait_for(held, stop, kRefillInterval, [this] { return woken; });
  }
}

std::unique_ptr<AudioDevice> AudioDevice::Open() {
  const QuietStandardError quiet;
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) return nullptr;
  // Every sound plays flat, with no effects: the library gives each of its voices room for effect sends
  // unless asked for none.
  const ALCint attributes[] = {ALC_MAX_AUXILIARY_SENDS, 0, 0};
  ALCcontext* context = alcCreateContext(device, attributes);
  if (!context) {
    alcCloseDevice(device);
    return nullptr;
  }
  alcMakeContextCurrent(context);
  return std::unique_ptr<AudioDevice>(new AudioDevice);
}

AudioDevice::~AudioDevice() {
  streamer.reset();
  buffers.clear();
  ALCdevice* device = CurrentDevice();
  ALCcontext* context = alcGetCurrentContext();
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context);
  alcCloseDevice(device);
}

std::unique_ptr<AudioDevice::Voice> AudioDevice::MakeVoice(const AudioClip& clip) {
  if (clip.IsLong()) {
    if (!streamer) streamer = std::make_unique<Streamer>();
    return streamer->MakeVoice(clip);
  }
  std::shared_ptr<Buffer>& buffer = buffers[clip.File()];
  if (!buffer) buffer = std::make_shared<Buffer>(clip);
  return std::make_unique<BufferedVoice>(buffer);
}

void AudioDevice::SetSuspended(bool isSuspended) {
  (isSuspended ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(CurrentDevice());
}

}  // namespace engine
