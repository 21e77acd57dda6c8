#include "base/text.h"

#include <gmock/gmock.h>

#include <limits>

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

// Spanish leaves a four-digit number whole; French groups with a narrow no-break space, Russian and Ukrainian
// with a plain one.
TEST(Text, GroupsThousandsAsEachLanguageWritesThem) {
  struct Case {
    std::string_view language;
    std::int64_t number;
    std::string_view grouped;
  };
  const Case cases[] = {
      {"en", 999, "999"},
      {"en", 12500, "12,500"},
      {"en", -1234567, "-1,234,567"},
      {"en", std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808"},
      {"zh-Hans", 12500, "12,500"},
      {"zh-Hant", 1234567, "1,234,567"},
      {"de", 1234, "1.234"},
      {"de", 12500, "12.500"},
      {"fr", 12500, "12\u202f500"},
      {"fr", 1234567, "1\u202f234\u202f567"},
      {"es", 1234, "1234"},
      {"es", 12500, "12.500"},
      {"es", 1234567, "1.234.567"},
      {"it", 12500, "12.500"},
      {"nl", 12500, "12.500"},
      {"pt", 1234567, "1.234.567"},
      {"tr", 12500, "12.500"},
      {"ru", 12500, "12\u00a0500"},
      {"uk", 1234567, "1\u00a0234\u00a0567"},
      // Never the device's own locale.
      {"", 12500, "12,500"},
  };
  for (const auto& [language, number, grouped] : cases)
    EXPECT_EQ(WithThousands(number, language), grouped) << language << " " << number;
}

}  // namespace
}  // namespace base
