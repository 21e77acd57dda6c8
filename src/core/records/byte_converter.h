#pragma once

#include <cstddef>
#include <optional>

#include "base/bytes.h"
#include "base/record.h"

// The packing of large payloads between client and server: JSON inside gzip.
namespace ByteConverter {

// Real payloads stay far below this; without a limit, a few kilobytes could unpack to gigabytes.
inline constexpr std::size_t kMaxUnpackedSize = 16 << 20;

// Throws base::JsonError when the data is damaged, too large or not a T.
template <class T>
T DecompressByteArrayToObject(base::ByteView compressedData) {
  const auto text = base::Decompress(compressedData, base::Packing::Gzip, kMaxUnpackedSize);
  if (!text) throw base::JsonError("the packed data is damaged or too large");
  return base::FromJson<T>(base::ParseJson(base::AsText(*text)));
}

// The same, but a failure is logged under the name `what` and gives nothing.
template <class T>
std::optional<T> TryDecompress(base::ByteView compressedData, std::string_view what) {
  try {
    return DecompressByteArrayToObject<T>(compressedData);
  } catch (const base::JsonError& error) {
    base::log::Error("Cannot read {}: {}", what, error.what());
    return std::nullopt;
  }
}

template <class T>
base::Bytes Compress(const T& value) {
  return base::Compress(base::AsBytes(base::Encode(value)), base::Packing::Gzip);
}

}  // namespace ByteConverter
