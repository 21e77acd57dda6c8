#include "engine/audio/audio_clip.h"

#include <sndfile.hh>

#include "base/log.h"

namespace engine {

float AudioClip::Length() const {
  if (!length) {
    const SndfileHandle file(path.c_str());
    if (file.error()) base::log::Error("Cannot read the sound {}: {}", path.native(), file.strError());
    length = file.error() ? 0.0f : static_cast<float>(file.frames()) / static_cast<float>(file.samplerate());
  }
  return *length;
}

std::optional<AudioSamples> AudioClip::Decode() const {
  SndfileHandle file(path.c_str());
  if (file.error() || file.channels() > 2) return std::nullopt;

  AudioSamples samples{.channels = file.channels(), .rate = file.samplerate()};
  samples.values.reserve(file.frames() * file.channels());
  std::array<std::int16_t, 8192> block;
  while (const sf_count_t count = file.read(block.data(), block.size())) {
    samples.values.insert(samples.values.end(), block.begin(), block.begin() + count);
  }
  return samples;
}

}  // namespace engine
