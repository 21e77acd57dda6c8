#pragma once

#include <cstddef>
#include <limits>
#include <optional>

#include "base/bytes.h"
#include "wire/codec.h"
#include "wire/value.h"

namespace wire {

inline constexpr std::size_t kNeverCompress = std::numeric_limits<std::size_t>::max();
inline constexpr std::size_t kDefaultMaxFrameSize = 4 << 20;

// The frame that carries `body`, compressed when the body is longer than `compressionThreshold` bytes.
base::Bytes EncodeFrame(const Object& body, std::size_t compressionThreshold = kNeverCompress);

// Cuts a stream of bytes, however it is split or joined, into the objects of its frames.
class FrameReader {
 public:
  // `maxSize` bounds a body both as it travels and once it is inflated; `maxValues` bounds what it holds.
  explicit FrameReader(std::size_t maxSize = kDefaultMaxFrameSize, std::size_t maxValues = kAnyNumberOfValues)
      : maxSize(maxSize), maxValues(maxValues) {}

  void Feed(base::ByteView bytes);
  // Nothing until a whole frame is there. Throws Error for a bad one; the stream is then beyond repair.
  std::optional<Object> Next();

  // The bytes fed that are not yet read, a partial frame among them.
  std::size_t Waiting() const { return buffer.size() - consumed; }
  // The memory that it keeps for them.
  std::size_t Held() const { return buffer.capacity(); }
  // The size of the last body that Next gave, once inflated.
  std::size_t LastBodySize() const { return lastBodySize; }

 private:
  std::size_t maxSize;
  std::size_t maxValues;
  base::Bytes buffer;
  std::size_t consumed = 0;
  std::size_t lastBodySize = 0;
};

}  // namespace wire
