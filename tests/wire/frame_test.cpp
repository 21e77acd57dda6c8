/*
 * Checks the binary format at three levels: frames cut from a byte stream, typed values inside a
 * body, and the messages built from them. Recorded frames from a fixture are paired by position
 * with messages written out here, and each pair is checked for reading and, where the bytes are
 * comparable, for writing. The remaining tests build their own input to probe cut streams, size
 * limits, broken frames and number conversions.
 */
#include "wire/frame.h"

#include <gmock/gmock.h>

#include "base/files.h"
#include "base/text.h"
#include "wire/codec.h"
#include "wire/messages.h"

namespace wire {
namespace {

// Takes two digits per round, so the text must have an even number of them: "88ff" gives the bytes
// 0x88 and 0xff.
base::Bytes FromHex(std::string_view hex) {
  base::Bytes bytes;
  for (; !hex.empty(); hex.remove_prefix(2))
    bytes.push_back(std::stoi(std::string(hex.substr(0, 2)), {}, 16));
  return bytes;
}

// One frame per line of the fixture. Blank lines and lines starting with # are skipped, and the
// order is kept because RecordedMessages relies on it.
std::vector<base::Bytes> RecordedFrames() {
  const std::string text = base::ReadFile(base::ProgramFolder() / "fixtures/wire_frames.txt").value();
  std::vector<base::Bytes> frames;
  for (const std::string_view line : base::Split(text, '\n')) {
    if (!line.empty() && !line.starts_with('#')) frames.push_back(FromHex(line));
  }
  return frames;
}

// One entry for each kind of value, many chosen to show a wrong width or sign: 200 is too big for
// a signed byte, -70000 for 16 bits and 4294967296 for 32 bits. The strings hold characters of
// several bytes. A recorded frame contains exactly this object, so changing an entry means
// changing the fixture too.
Object EveryType() {
  return {{"n", Value()},
          {"bo", true},
          {"by", std::uint8_t{200}},
          {"sh", std::int16_t{-300}},
          {"in", -70000},
          {"lo", std::int64_t{1766707200000}},
          {"fl", 52.45f},
          {"do", 0.1},
          {"st", "Gol é₹"},
          {"boa", std::vector{true, false}},
          {"bya", base::Bytes{1, 2, 255}},
          {"sha", std::vector<std::int16_t>{1, -1}},
          {"ina", std::vector{1, -1}},
          {"loa", std::vector<std::int64_t>{1, 4294967296}},
          {"fla", std::vector{1.5f}},
          {"doa", std::vector{-2.5}},
          {"sta", std::vector<std::string>{"a", "é"}},
          {"arr", Array{1, "x"}},
          {"obj", Object{{"k", 1}}},
          {"tx", Text{"long"}}};
}

using Message = std::variant<Request, Notice>;

// What the recorded frames say, in their order.
std::vector<Message> RecordedMessages() {
  const Object search{{"gid", "tier1"}, {"isG", false}, {"sgm", std::vector{1, 0, 1}}};
  const Room room{.id = 7, .name = "match-7", .group = "tier1", .userCount = 1, .maxUsers = 2};
  return {Request(HandshakeRequest{"1.8.6", "JavaScript"}),
          Notice(HandshakeReply{"0123456789abcdef", 1024, 500000}),
          Request(LoginRequest{"Nowhere"}),
          Notice(LoginRefused{{Refusal::kUnknownZone, {"Nowhere"}}}),
          Request(LoginRequest{"FootballExtension"}),
          Notice(LoginAccepted{"FootballExtension", 41, "Guest#41"}),
          Request(Extension{"join_room", search}),
          Notice(RoomJoined{room, {{41, "Guest#41", 0, 1}}}),
          Notice(UserEntered{7, {42, "Guest#42", 0, 2}}),
          Request(Extension{"types", EveryType(), 7}),
          Notice(Extension{"ping", {{"ack_message", 200}}, 7}),
          Notice(UserLeft{7, 42}),
          Notice(JoinRefused{{Refusal::kRoomFull, {"match-7"}}}),
          Request(Extension{"update_data", {{"json", std::string(2000, 'a')}}}),
          Request(LogoutRequest{}),
          Notice(LoggedOut{"FootballExtension"})};
}

// Expects one whole frame. If the reader is still waiting for more bytes, value() throws
// std::bad_optional_access, which is not the Error that the tests for refused frames ask for.
Object ReadOne(base::ByteView frame, std::size_t maxSize = kDefaultMaxFrameSize) {
  FrameReader reader(maxSize);
  reader.Feed(frame);
  return reader.Next().value();
}

TEST(WireFrames, RecordedFramesSayWhatTheyShouldAndEncodeBackExactly) {
  const auto frames = RecordedFrames();
  const auto messages = RecordedMessages();
  // Fatal on purpose, as the loop uses the index of a frame to pick its message.
  ASSERT_EQ(frames.size(), messages.size());
  for (std::size_t i = 0; i < frames.size(); ++i) {
    SCOPED_TRACE(i);
    const Object body = ReadOne(frames[i]);
    Object written;
    if (const auto* request = std::get_if<Request>(&messages[i])) {
      EXPECT_EQ(ReadRequest(body), *request);
      written = WriteRequest(*request);
    } else {
      EXPECT_EQ(ReadNotice(body), std::get<Notice>(messages[i]));
      written = WriteNotice(std::get<Notice>(messages[i]));
    }
    // Bit 0x20 of the first byte marks a compressed body. Different compressors may pack the same
    // data into different bytes, so such frames are compared only after reading.
    const bool compressed = frames[i].front() & 0x20;
    if (!compressed) {
      EXPECT_EQ(EncodeFrame(written), frames[i]);
    }
  }
}

TEST(WireFrames, TheStreamMayBeCutAnywhere) {
  base::Bytes stream;
  std::vector<Object> expected;
  for (const base::Bytes& frame : RecordedFrames()) {
    stream.insert(stream.end(), frame.begin(), frame.end());
    expected.push_back(ReadOne(frame));
  }
  // Feeds the stream byte by byte, in pieces that ignore frame borders, and all at once. The
  // reader must return the same bodies each time, whether a frame is split or several arrive
  // together.
  for (const std::size_t step : {std::size_t{1}, std::size_t{77}, stream.size()}) {
    FrameReader reader;
    std::vector<Object> read;
    for (std::size_t at = 0; at < stream.size(); at += step) {
      // The last piece is usually shorter than the step, so its length is capped at what is left.
      reader.Feed(base::ByteView(stream).subspan(at, std::min(step, stream.size() - at)));
      while (auto body = reader.Next()) read.push_back(*body);
    }
    EXPECT_EQ(read, expected) << step;
  }
}

TEST(WireFrames, BigBodiesAreCompressedOrGetALongLengthAndObeyTheLimit) {
  // 70,000 bytes are more than a 16-bit length can express, as that ends at 65,535.
  const Object big{{"json", base::Bytes(70'000, 7)}};
  const base::Bytes plain = EncodeFrame(big);
  const base::Bytes packed = EncodeFrame(big, 1024);
  // 0x88 is 0x80 with 0x08 for the long length. 0xa0 is 0x80 with 0x20 for compression, and since
  // equal bytes pack down to very little, the short length is enough there.
  EXPECT_EQ(plain.front(), 0x88);
  EXPECT_EQ(packed.front(), 0xa0);
  for (const base::Bytes& frame : {plain, packed}) {
    EXPECT_EQ(ReadOne(frame), big);
    // The limit counts the unpacked body as well: the packed frame is tiny, but 70,000 bytes come
    // out of it.
    EXPECT_THROW(ReadOne(frame, 69'000), Error);
  }
  // A string of this size cannot be written, although a byte array of the same size can.
  EXPECT_THROW(EncodeFrame({{"st", std::string(70'000, 'a')}}), Error);
}

TEST(WireFrames, BadFramesAreRefused) {
  const std::pair<const char*, const char*> cases[] = {
      {"000003120000", "the first flag is missing"},
      {"c00003120000", "encrypted"},
      {"900003120000", "tunnelled"},
      {"88ffffffff", "too big, before its body arrives"},
      {"800000", "empty"},
      {"800003110000", "an array, not an object"},
      {"80000412000000", "bytes after the object"},
      {"80000712000100016b13", "unknown type"},
      {"80000312ffff", "more entries than bytes"},
      {"80000b12000100016b0affffffff", "a byte array of 4 GB"},
      {"a00003010203", "no zlib stream"},
  };
  // Each case must raise Error itself. An oversized length has to be refused from the header
  // alone, because waiting for the body would end in a different exception.
  for (const auto& [hex, why] : cases) EXPECT_THROW(ReadOne(FromHex(hex)), Error) << why;

  Object nested;
  // Starts from one empty object and wraps it kMaxDepth - 1 times, which makes kMaxDepth levels in
  // all. With a limit of 3, the loop would run twice. One more level, added below, must be
  // refused.
  for (int depth = 1; depth < kMaxDepth; ++depth) nested = Object{{"k", nested}};
  EXPECT_EQ(ReadOne(EncodeFrame(nested)), nested);
  EXPECT_THROW(ReadOne(EncodeFrame({{"k", nested}})), Error);
}

TEST(WireValues, MissingKeysAreEmptyAndNumbersConvertOnlyWhereTheyFit) {
  const Object values = EveryType();
  EXPECT_EQ(values.GetInt("missing"), 0);
  // The key exists but holds a null value, which reads as empty just like a missing key.
  EXPECT_EQ(values.GetString("n"), "");
  EXPECT_EQ(values.GetInt("by"), 200);
  EXPECT_EQ(values.GetFloat("sh"), -300);
  EXPECT_EQ(values.GetString("tx"), "long");
  // 1766707200000 does not fit an int, and 52.45 in the next line is not whole. Both throw, where
  // a cast would quietly change the number.
  EXPECT_THROW(values.GetInt("lo"), Error);
  EXPECT_THROW(values.GetInt("fl"), Error);
  // The message has to name the key and both types, so that a malformed reply can be traced from
  // the log.
  EXPECT_THAT([&] { values.GetBytes("st"); },
              testing::ThrowsMessage<Error>(testing::StrEq("\"st\": expected byte array, found string")));
}

}  // namespace
}  // namespace wire
