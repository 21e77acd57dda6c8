#pragma once

#include <cstddef>
#include <limits>

#include "base/bytes.h"
#include "wire/value.h"

namespace wire {

// Arrays and objects may be nested this deep.
inline constexpr int kMaxDepth = 16;
inline constexpr std::size_t kAnyNumberOfValues = std::numeric_limits<std::size_t>::max();

// Throws Error for a string or an array too long for its 16-bit count.
base::Bytes Encode(const Object& object);
// Throws Error unless `bytes` is exactly one well-formed object of at most `maxValues` values, each key,
// value and element of an array counted as one.
Object Decode(base::ByteView bytes, std::size_t maxValues = kAnyNumberOfValues);

}  // namespace wire
