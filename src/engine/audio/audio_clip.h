#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/files.h"

namespace engine {

// Decoded sound, with the channels interleaved.
struct AudioSamples {
  int channels = 1;
  int rate = 0;
  std::vector<std::int16_t> values;
};

// A sound file. It is not read until somebody asks, so a game without a sound device never decodes it.
class AudioClip {
 public:
  explicit AudioClip(base::Path path) : path(std::move(path)) {}

  const base::Path& File() const { return path; }
  // In seconds, from the file's header. A file that cannot be read is logged once and has no length.
  float Length() const;
  // Nothing for a file that cannot be read or has more than two channels. Any thread may call it.
  std::optional<AudioSamples> Decode() const;

 private:
  base::Path path;
  mutable std::optional<float> length;
};

}  // namespace engine
