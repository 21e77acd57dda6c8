#include "engine/audio/audio_clip.h"

#include <sndfile.hh>

#include "base/log.h"

namespace engine {
namespace {

// Above this, a clip's samples would stay in memory for the whole run: the longest effect takes a little over
// half of it, the music and each ambience several times as much.
constexpr std::int64_t kLargestDecodedBytes = 1 << 20;

bool IsPlayable(const SndfileHandle& file) { return !file.error() && file.channels() <= 2; }

}  // namespace

const AudioClip::Header& AudioClip::ReadHeader() const {
  if (!header) {
    const SndfileHandle file(path.c_str());
    if (file.error()) base::log::Error("Cannot read the sound {}: {}", path.native(), file.strError());
    header =
        file.error()
            ? Header{}
            : Header{.seconds = static_cast<float>(file.frames()) / static_cast<float>(file.samplerate()),
                     .decodedBytes =
                         file.frames() * file.channels() * static_cast<std::int64_t>(sizeof(std::int16_t))};
  }
  return *header;
}

float AudioClip::Length() const { return ReadHeader().seconds; }

bool AudioClip::IsLong() const { return ReadHeader().decodedBytes > kLargestDecodedBytes; }

std::optional<AudioSamples> AudioClip::Decode() const {
  SndfileHandle file(path.c_str());
  if (!IsPlayable(file)) return std::nullopt;

  AudioSamples samples{.channels = file.channels(), .rate = file.samplerate()};
  samples.values.reserve(file.frames() * file.channels());
  std::array<std::int16_t, 8192> block;
  while (const sf_count_t count = file.read(block.data(), block.size())) {
    samples.values.insert(samples.values.end(), block.begin(), block.begin() + count);
  }
  return samples;
}

AudioClipReader::AudioClipReader(const AudioClip& clip)
    : file(std::make_unique<SndfileHandle>(clip.File().c_str())), open(IsPlayable(*file)) {}

AudioClipReader::~AudioClipReader() = default;

int AudioClipReader::Channels() const { return open ? file->channels() : 1; }
int AudioClipReader::Rate() const { return open ? file->samplerate() : 0; }

void AudioClipReader::Seek(float seconds) {
  if (!open) return;
  const auto frame =
      static_cast<std::int64_t>(std::max(seconds, 0.0f) * static_cast<float>(file->samplerate()));
  position = file->seek(std::min<std::int64_t>(frame, file->frames()), SEEK_SET);
  if (position < 0) open = false;
}

AudioClipReader::Block AudioClipReader::Read(std::span<std::int16_t> values, bool loop) {
  if (!open) return {};
  const auto wanted = static_cast<sf_count_t>(values.size()) / file->channels();
  if (position >= file->frames() && loop && file->frames() > 0) position = file->seek(0, SEEK_SET);
  const Block block{.start = position, .frames = static_cast<int>(file->readf(values.data(), wanted))};
  position += block.frames;
  return block;
}

}  // namespace engine
