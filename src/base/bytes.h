#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace base {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

inline ByteView AsBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}
inline std::string_view AsText(ByteView bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

std::string ToBase64(ByteView bytes);
std::optional<Bytes> FromBase64(std::string_view text);

enum class Packing { Gzip, Zlib };

Bytes Compress(ByteView bytes, Packing packing);
// Nothing when the data is damaged, cut short, or would unpack to more than `maxSize` bytes.
std::optional<Bytes> Decompress(ByteView packed, Packing packing, std::size_t maxSize);

}  // namespace base
