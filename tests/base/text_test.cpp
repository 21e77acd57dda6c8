#include "base/text.h"

#include <gmock/gmock.h>

namespace base {
namespace {

TEST(Text, EscapesWhatCouldBreakALineOrHideWhatFollows) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {"plain text: 100% \\ fine", "plain text: 100% \\ fine"},
      {"a\nb\r\tc", "a\\nb\\r\\tc"},
      {"\x1b[31mred\x7f\x01", "\\x1b[31mred\\x7f\\x01"},
      {"\u202egnp.exe \u2066x\u2069", "\\u202egnp.exe \\u2066x\\u2069"},
      {"next\u0085line\u2028and\u2029", "next\\u0085line\\u2028and\\u2029"},
      {"B\u00f6b \u4e2d \U0001F600", "B\u00f6b \u4e2d \U0001F600"},
      {"\xc0\xaf \xed\xa0\x80 \xf4\x90\x80\x80 \xe2\x82",
       "\\xc0\\xaf \\xed\\xa0\\x80 \\xf4\\x90\\x80\\x80 \\xe2\\x82"},
  };
  for (const auto& [text, escaped] : cases) EXPECT_EQ(Escaped(text), escaped) << escaped;
}

}  // namespace
}  // namespace base
