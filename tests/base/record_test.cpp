/*
 * Checks that records survive decoding and encoding, that bad text is refused with the place of
 * the error, and that unpacking respects a size limit. Boot and Locker exist to cover the field
 * kinds: optional, nested, list, enum, bytes and vector.
 */
#include "base/record.h"

#include <gmock/gmock.h>

#include "support/log_capture.h"

namespace {

enum class Side { Left, Right };

struct Boot {
  int size = 42;
  Side side = Side::Left;
  RECORD_FIELDS(size, side)
};

struct Locker {
  std::optional<std::string> owner;
  std::optional<std::vector<Boot>> boots;
  float height = 0;
  base::Bytes code;
  Vec2 place{};
  RECORD_FIELDS(owner, boots, height, code, place)
};

TEST(Record, RoundTripKeepsAbsentAndEmptyApart) {
  // The texts are compared character by character, so key order and number format count too. 0.1
  // must not come back with the extra digits a float shows when widened to double. The side is
  // written as its number, 1 for Right, and the code as Base64.
  for (
      const std::string text : {
          R"({"owner":null,"boots":null,"height":0.1,"code":"","place":{"x":0.0,"y":0.0}})",
          R"({"owner":"","boots":[],"height":2.0,"code":"AQL/","place":{"x":1.5,"y":-2.0}})",
          R"({"owner":"Ada","boots":[{"size":38,"side":1}],"height":0.0,"code":"","place":{"x":0.0,"y":0.0}})",
      }) {
    EXPECT_EQ(base::Encode(base::Decode<Locker>(text, "locker").value()), text);
  }
}

TEST(Record, MissingKeysKeepDefaultsAndUnknownKeysAreIgnored) {
  const auto locker = base::Decode<Locker>(R"({"boots":[{"colour":"red"}]})", "locker");
  EXPECT_EQ(locker.value().boots.value().at(0).size, 42);
}

TEST(Record, BadInputIsRefusedWithThePlaceOfTheError) {
  const LogCapture log;
  // 1e300 fits a double but not the float height, 3000000000 is above the largest int, and the
  // 100,000 open brackets must be refused without exhausting the stack.
  for (const std::string& text :
       std::vector<std::string>{"", "null", "[]", R"({"owner":)", R"({"owner":3})", R"({"height":1e300})",
                                R"({"code":"*"})", R"({"boots":[{"size":1.5}]})",
                                R"({"boots":[{},{"size":3000000000}]})", std::string(100'000, '[')}) {
    EXPECT_FALSE(base::Decode<Locker>(text, "locker")) << text.substr(0, 40);
  }
  // The path counts from 0, so "boots: 1" is the second boot.
  EXPECT_TRUE(log.Contains("boots: 1: size: expected a whole number in range, found 3000000000"));
}

TEST(Bytes, UnpackingRefusesDamagedAndOversizedData) {
  const base::Bytes plain(50'000, 'a');
  for (const auto packing : {base::Packing::Gzip, base::Packing::Zlib}) {
    const base::Bytes packed = base::Compress(plain, packing);
    // The limit is the exact size, which must still pass; one byte less is refused.
    EXPECT_EQ(base::Decompress(packed, packing, plain.size()), plain);
    EXPECT_FALSE(base::Decompress(packed, packing, plain.size() - 1));
    // Cutting off the last byte damages the end of the packed data, which must not pass as a
    // shorter result.
    EXPECT_FALSE(base::Decompress(base::ByteView(packed).first(packed.size() - 1), packing, plain.size()));
    EXPECT_FALSE(base::Decompress(plain, packing, plain.size()));
  }
}

}  // namespace
