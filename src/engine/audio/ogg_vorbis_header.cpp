#include "engine/audio/ogg_vorbis_header.h"

#include <array>
#include <fstream>
#include <string>

namespace engine {
namespace {

// A page's fixed part, then up to 255 lacing values, each the size of a segment of up to 255 bytes.
constexpr std::size_t kPageHeaderSize = 27;
constexpr std::size_t kLargestPage = kPageHeaderSize + 255 + 255 * 255;
// The identification header, the stream's first packet, alone on its first page.
constexpr std::size_t kIdentificationSize = 30;
constexpr std::uint8_t kFirstPageOfStream = 0x02;
constexpr std::int64_t kNoGranule = -1;

constexpr std::array<std::uint32_t, 256> kCrcTable = [] {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t index = 0; index < 256; ++index) {
    std::uint32_t value = index << 24;
    for (int bit = 0; bit < 8; ++bit) value = (value & 0x80000000u) ? (value << 1) ^ 0x04c11db7u : value << 1;
    table[index] = value;
  }
  return table;
}();

std::uint64_t LittleEndian(std::string_view bytes, std::size_t at, int size) {
  std::uint64_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = (value << 8) | static_cast<std::uint8_t>(bytes[at + i]);
  return value;
}

struct Page {
  std::uint8_t flags = 0;
  std::int64_t granule = kNoGranule;
  std::uint32_t serial = 0;
  std::string_view body;
  std::uint8_t firstSegment = 0;
};

// The page that starts at `at`, if a whole one does and its checksum holds: the four letters that open a
// page may also turn up inside compressed sound.
std::optional<Page> PageAt(std::string_view bytes, std::size_t at) {
  if (bytes.size() - at < kPageHeaderSize || bytes.substr(at, 4) != "OggS" || bytes[at + 4] != 0)
    return std::nullopt;
  const auto segments = static_cast<std::uint8_t>(bytes[at + 26]);
  if (bytes.size() - at < kPageHeaderSize + segments) return std::nullopt;
  std::size_t bodySize = 0;
  for (std::size_t i = 0; i < segments; ++i)
    bodySize += static_cast<std::uint8_t>(bytes[at + kPageHeaderSize + i]);
  const std::size_t pageSize = kPageHeaderSize + segments + bodySize;
  if (bytes.size() - at < pageSize) return std::nullopt;

  std::uint32_t crc = 0;
  for (std::size_t i = 0; i < pageSize; ++i) {
    // The checksum's own four bytes count as zeros.
    const auto byte = (i >= 22 && i < 26) ? 0u : static_cast<std::uint8_t>(bytes[at + i]);
    crc = (crc << 8) ^ kCrcTable[((crc >> 24) ^ byte) & 0xff];
  }
  if (crc != LittleEndian(bytes, at + 22, 4)) return std::nullopt;
  return Page{.flags = static_cast<std::uint8_t>(bytes[at + 5]),
              .granule = static_cast<std::int64_t>(LittleEndian(bytes, at + 6, 8)),
              .serial = static_cast<std::uint32_t>(LittleEndian(bytes, at + 14, 4)),
              .body = bytes.substr(at + kPageHeaderSize + segments, bodySize),
              .firstSegment = static_cast<std::uint8_t>(segments > 0 ? bytes[at + kPageHeaderSize] : 0)};
}

}  // namespace

std::optional<OggVorbisHeader> ReadOggVorbisHeader(std::string_view head, std::string_view tail) {
  const std::optional<Page> first = PageAt(head, 0);
  if (!first || !(first->flags & kFirstPageOfStream) || first->firstSegment != kIdentificationSize)
    return std::nullopt;
  const std::string_view identification = first->body.substr(0, kIdentificationSize);
  if (identification.size() != kIdentificationSize || identification.substr(0, 7) != "\x01vorbis" ||
      LittleEndian(identification, 7, 4) != 0 || !(identification[29] & 1))
    return std::nullopt;
  const auto channels = static_cast<std::uint8_t>(identification[11]);
  const std::uint64_t rate = LittleEndian(identification, 12, 4);
  if (channels == 0 || rate == 0 || rate > 1'000'000) return std::nullopt;

  // The last page that ends a packet counts the stream's frames. A later page of another stream would
  // make it a chain of them, whose length only the decoder knows.
  for (std::size_t at = tail.size(); at-- > 0;) {
    if (tail[at] != 'O') continue;
    const std::optional<Page> page = PageAt(tail, at);
    if (!page) continue;
    if (page->serial != first->serial) return std::nullopt;
    if (page->granule == kNoGranule) continue;
    if (page->granule <= 0) return std::nullopt;
    return OggVorbisHeader{.channels = channels, .rate = static_cast<int>(rate), .frames = page->granule};
  }
  return std::nullopt;
}

std::optional<OggVorbisHeader> ReadOggVorbisHeader(const base::Path& file) {
  std::ifstream stream(file, std::ios::binary | std::ios::ate);
  if (!stream) return std::nullopt;
  const auto size = static_cast<std::size_t>(stream.tellg());
  const auto read = [&](std::size_t from, std::size_t count) {
    std::string bytes(count, '\0');
    stream.seekg(static_cast<std::streamoff>(from));
    stream.read(bytes.data(), static_cast<std::streamsize>(count));
    return stream ? bytes : std::string();
  };
  const std::string head = read(0, std::min<std::size_t>(size, 4096));
  const std::string tail = read(size - std::min(size, kLargestPage), std::min(size, kLargestPage));
  return ReadOggVorbisHeader(head, tail);
}

}  // namespace engine
