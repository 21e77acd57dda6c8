/*
 * Converts bytes to and from Base64 with Qt, and packs and unpacks them with zlib. Packing reuses
 * a stream for each thread and format, while unpacking sets up a fresh one each time and limits
 * how much it will produce. Input that cannot be decoded gives an empty optional, and a stream
 * that cannot be set up throws bad_alloc.
 */
#include "base/bytes.h"

#define ZLIB_CONST
#include <zlib.h>

#include <QByteArray>
#include <array>
#include <map>
#include <new>

namespace base {
namespace {

// Adding 16 to the window bits is zlib's way of asking for a gzip wrapper: 15 becomes 31.
int WindowBits(Packing packing) { return packing == Packing::Gzip ? MAX_WBITS + 16 : MAX_WBITS; }

z_stream StreamOver(ByteView input) {
  z_stream stream{};
  stream.next_in = input.data();
  stream.avail_in = static_cast<uInt>(input.size());
  return stream;
}

// Worth keeping between messages: setting one up costs far more than packing a small message.
class Deflater {
 public:
  explicit Deflater(Packing packing) {
    constexpr int kMemoryLevel = 8;
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, WindowBits(packing), kMemoryLevel,
                     Z_DEFAULT_STRATEGY) != Z_OK) {
      throw std::bad_alloc();
    }
  }
  Deflater(const Deflater&) = delete;
  ~Deflater() { deflateEnd(&stream); }

  Bytes Pack(ByteView bytes) {
    // Clears the last message's state and totals but keeps the memory, so total_out below counts
    // this message alone.
    deflateReset(&stream);
    // Room for the worst case lets a single call with Z_FINISH complete the stream.
    Bytes packed(deflateBound(&stream, bytes.size()));
    stream.next_in = bytes.data();
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = packed.data();
    stream.avail_out = static_cast<uInt>(packed.size());
    deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    return packed;
  }

 private:
  z_stream stream{};
};

// Copies nothing, so the text must outlive the array.
QByteArray Borrow(std::string_view text) { return QByteArray::fromRawData(text.data(), std::ssize(text)); }

}  // namespace

std::string ToBase64(ByteView bytes) { return Borrow(AsText(bytes)).toBase64().toStdString(); }

std::optional<Bytes> FromBase64(std::string_view text) {
  const auto result = QByteArray::fromBase64Encoding(Borrow(text), QByteArray::AbortOnBase64DecodingErrors);
  if (!result) return std::nullopt;
  return Bytes(result.decoded.begin(), result.decoded.end());
}

Bytes Compress(ByteView bytes, Packing packing) {
  thread_local std::map<Packing, Deflater> deflaters;
  // The second argument goes to the constructor, which builds the Deflater in place because it
  // cannot be copied. Later calls find it and build nothing.
  return deflaters.try_emplace(packing, packing).first->second.Pack(bytes);
}

std::optional<Bytes> Decompress(ByteView packed, Packing packing, std::size_t maxSize) {
  z_stream stream = StreamOver(packed);
  if (inflateInit2(&stream, WindowBits(packing)) != Z_OK) throw std::bad_alloc();

  Bytes bytes;
  std::array<std::uint8_t, 4096> chunk;
  int status = Z_OK;
  // The limit is checked after each chunk, so the output passes it by at most 4096 bytes: with a
  // limit of 10000 it stops at 12288 and is refused below.
  while (status == Z_OK && bytes.size() <= maxSize) {
    stream.next_out = chunk.data();
    stream.avail_out = chunk.size();
    status = inflate(&stream, Z_NO_FLUSH);
    bytes.insert(bytes.end(), chunk.begin(), chunk.end() - stream.avail_out);
  }
  inflateEnd(&stream);
  // Input that is cut short runs out before Z_STREAM_END, so it fails here as damaged data does.
  if (status != Z_STREAM_END || bytes.size() > maxSize) return std::nullopt;
  return bytes;
}

}  // namespace base
