#pragma once

#include "base/bytes.h"
#include "wire/value.h"

namespace wire {

// Arrays and objects may be nested this deep.
inline constexpr int kMaxDepth = 16;

// Throws Error for a string or an array too long for its 16-bit count.
base::Bytes Encode(const Object& object);
// Throws Error unless `bytes` is exactly one well-formed object.
Object Decode(base::ByteView bytes);

}  // namespace wire
