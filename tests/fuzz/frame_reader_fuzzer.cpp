#include <cstdlib>

#include "wire/codec.h"
#include "wire/frame.h"
#include "wire/messages.h"

namespace {

constexpr std::size_t kMaxFrameSize = 1 << 16;

// Whatever the reader accepts must survive being written and read again. Bytes are compared, as a NaN differs
// from itself.
void Check(const wire::Object& body) {
  const base::Bytes encoded = wire::Encode(body);
  if (wire::Encode(wire::Decode(encoded)) != encoded) std::abort();
  wire::ReadRequest(body);
  wire::ReadNotice(body);
}

}  // namespace

// Feeds the input to the frame reader in pieces. It may be refused with wire::Error, and in no other way.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::size_t piece = 1 + size % 61;
  wire::FrameReader reader(kMaxFrameSize);
  try {
    for (std::size_t at = 0; at < size; at += piece) {
      reader.Feed({data + at, std::min(piece, size - at)});
      while (const auto body = reader.Next()) Check(*body);
    }
  } catch (const wire::Error&) {
  }
  return 0;
}
