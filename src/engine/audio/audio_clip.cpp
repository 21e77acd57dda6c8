#include "engine/audio/audio_clip.h"

#include <sndfile.hh>

#include "base/log.h"
#include "engine/audio/ogg_vorbis_header.h"

namespace engine {
namespace {

// Above this, a clip is read as it plays rather than kept decoded while its scene is loaded. The crowd's
// cheers, chants and groans (2.5 to 7 seconds, 220 to 590 kB each: ten in a match and two for the whole run)
// are over it, as are the music and the ambiences; the short effects of taps, kicks and prizes stay decoded,
// ready at once. A clip that is read costs 64 to 128 kB of buffers, and only once it has played.
constexpr std::int64_t kLargestDecodedBytes = 200 << 10;

bool IsPlayable(const SndfileHandle& file) { return !file.error() && file.channels() <= 2; }

}  // namespace

const AudioClip::Header& AudioClip::ReadHeader() const {
  if (header) return *header;
  const auto HeaderOf = [](std::int64_t frames, int channels, int rate) {
    return Header{.seconds = static_cast<float>(frames) / static_cast<float>(rate),
                  .decodedBytes = frames * channels * static_cast<std::int64_t>(sizeof(std::int16_t))};
  };
  // Every clip of a scene is measured as the scene loads, and the decoder would be set up for each.
  if (const auto ogg = ReadOggVorbisHeader(path)) {
    header = HeaderOf(ogg->frames, ogg->channels, ogg->rate);
    return *header;
  }
  const SndfileHandle file(path.c_str());
  ReportUnreadable(file);
  header = file.error() ? Header{} : HeaderOf(file.frames(), file.channels(), file.samplerate());
  return *header;
}

void AudioClip::ReportUnreadable(const SndfileHandle& file) const {
  if (file.error() && !reported->exchange(true))
    base::log::Error("Cannot read the sound {}: {}", path.native(), file.strError());
}

float AudioClip::Length() const { return ReadHeader().seconds; }

bool AudioClip::IsLong() const { return ReadHeader().decodedBytes > kLargestDecodedBytes; }

std::optional<AudioSamples> AudioClip::Decode() const {
  SndfileHandle file(path.c_str());
  ReportUnreadable(file);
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
    : file(std::make_unique<SndfileHandle>(clip.File().c_str())), open(IsPlayable(*file)) {
  clip.ReportUnreadable(*file);
}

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
