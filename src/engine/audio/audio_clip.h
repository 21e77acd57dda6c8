#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "base/files.h"

class SndfileHandle;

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
  // In seconds, from the file's header. A file that cannot be read is logged once and has no length; one that
  // is whole at both ends but spoilt inside has its length, and is logged once when it is first decoded.
  float Length() const;
  // Music, ambience and the crowd's longer calls: too large to keep decoded, so read as it plays.
  bool IsLong() const;
  // Nothing for a file that cannot be read or has more than two channels. Any thread may call it.
  std::optional<AudioSamples> Decode() const;

 private:
  struct Header {
    float seconds = 0;
    std::int64_t decodedBytes = 0;
  };
  const Header& ReadHeader() const;
  friend class AudioClipReader;
  // Once for a clip and all its copies, from whichever thread finds the file unreadable first.
  void ReportUnreadable(const SndfileHandle& file) const;

  base::Path path;
  mutable std::optional<Header> header;
  std::shared_ptr<std::atomic<bool>> reported = std::make_shared<std::atomic<bool>>(false);
};

// Reads a clip a block at a time from any point, and goes round again at its end when asked. One thread at a
// time.
class AudioClipReader {
 public:
  // Where a block lies in the clip, in frames (a sample of each channel).
  struct Block {
    std::int64_t start = 0;
    int frames = 0;
  };

  explicit AudioClipReader(const AudioClip& clip);
  AudioClipReader(const AudioClipReader&) = delete;
  AudioClipReader& operator=(const AudioClipReader&) = delete;
  ~AudioClipReader();

  // False for a file that cannot be read or has more than two channels; such a reader reads nothing.
  bool IsOpen() const { return open; }
  int Channels() const;
  int Rate() const;

  // To the frame this many seconds in, or to the end.
  void Seek(float seconds);
  // As many whole frames as fit in `values`, never across the end of the clip. At the end it starts again
  // from the beginning when `loop` is set, and otherwise reads nothing.
  Block Read(std::span<std::int16_t> values, bool loop);

 private:
  std::unique_ptr<SndfileHandle> file;
  bool open = false;
  std::int64_t position = 0;
};

}  // namespace engine
