#include "wire/frame.h"

#include <fmt/format.h>

#include "wire/codec.h"

namespace wire {
namespace {

constexpr std::uint8_t kAlwaysSet = 0x80;
constexpr std::uint8_t kEncrypted = 0x40;
constexpr std::uint8_t kCompressed = 0x20;
constexpr std::uint8_t kTunnelled = 0x10;
constexpr std::uint8_t kLongLength = 0x08;

// What an empty reader may keep of its buffer for the next frames.
constexpr std::size_t kKeptCapacity = 4096;

constexpr std::size_t LengthSize(std::uint8_t flags) { return flags & kLongLength ? 4 : 2; }

}  // namespace

base::Bytes EncodeFrame(const Object& body, std::size_t compressionThreshold) {
  std::uint8_t flags = kAlwaysSet;
  base::Bytes payload = Encode(body);
  if (payload.size() > compressionThreshold) {
    flags |= kCompressed;
    payload = base::Compress(payload, base::Packing::Zlib);
  }
  if (!std::in_range<std::uint16_t>(payload.size())) flags |= kLongLength;

  base::Bytes frame{flags};
  for (std::size_t byte = LengthSize(flags); byte-- > 0;) {
    frame.push_back(static_cast<std::uint8_t>(payload.size() >> (8 * byte)));
  }
  frame.insert(frame.end(), payload.begin(), payload.end());
  return frame;
}

void FrameReader::Feed(base::ByteView bytes) {
  // What has been read is dropped only once it is most of the buffer, so that a frame that arrives in many
  // pieces is not moved again for each of them.
  if (consumed > 0 && consumed >= Waiting()) {
    buffer.erase(buffer.begin(), buffer.begin() + std::exchange(consumed, 0));
  }
  // A large frame gone leaves no large buffer behind.
  if (buffer.empty() && buffer.capacity() > kKeptCapacity) base::Bytes().swap(buffer);
  buffer.insert(buffer.end(), bytes.begin(), bytes.end());
}

std::optional<Object> FrameReader::Next() {
  const auto waiting = base::ByteView(buffer).subspan(consumed);
  if (waiting.empty()) return std::nullopt;

  const std::uint8_t flags = waiting.front();
  if (!(flags & kAlwaysSet) || flags & (kEncrypted | kTunnelled)) {
    throw Error(fmt::format("unsupported frame flags {:#04x}", flags));
  }
  const std::size_t headerSize = 1 + LengthSize(flags);
  if (waiting.size() < headerSize) return std::nullopt;

  std::size_t length = 0;
  for (const std::uint8_t byte : waiting.subspan(1, LengthSize(flags))) length = length << 8 | byte;
  if (length > maxSize) throw Error(fmt::format("a frame of {} bytes is too big", length));
  if (waiting.size() - headerSize < length) return std::nullopt;

  consumed += headerSize + length;
  const auto payload = waiting.subspan(headerSize, length);
  if (!(flags & kCompressed)) {
    lastBodySize = payload.size();
    return Decode(payload, maxValues);
  }
  const auto inflated = base::Decompress(payload, base::Packing::Zlib, maxSize);
  if (!inflated) throw Error("a compressed frame is damaged or too big");
  lastBodySize = inflated->size();
  return Decode(*inflated, maxValues);
}

}  // namespace wire
