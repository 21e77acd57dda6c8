#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "base/files.h"

namespace engine {

// What a clip's length and size need to know of an Ogg Vorbis file.
struct OggVorbisHeader {
  int channels = 0;
  int rate = 0;
  std::int64_t frames = 0;
};

// Read from the file's first page and its last, without setting up a decoder, which costs many times as much.
// Nothing when the file is not a single Ogg Vorbis stream with sound in it, or is damaged at either end; the
// caller then asks the full decoder, which also says what is wrong.
std::optional<OggVorbisHeader> ReadOggVorbisHeader(const base::Path& file);

// The same, from the first bytes of the file and its last (which may be all of it, twice).
std::optional<OggVorbisHeader> ReadOggVorbisHeader(std::string_view head, std::string_view tail);

}  // namespace engine
