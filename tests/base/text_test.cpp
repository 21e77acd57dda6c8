/*
 * Checks the escaping of text and the writing of numbers for a given language. Each test runs a
 * table of inputs with the exact text expected. The number functions take the language as an
 * argument.
 */
#include "base/text.h"

#include <gmock/gmock.h>

#include <limits>

namespace base {
namespace {

TEST(Text, EscapesWhatCouldBreakALineOrHideWhatFollows) {
  // Escaping works on code points: line separators and direction marks are written out, while
  // accents, Chinese and emoji stay. Bytes that are not valid UTF-8, here an overlong form, a
  // surrogate, a value above U+10FFFF and a cut-off sequence, are escaped one by one. A backslash
  // already in the text is left alone, so the result cannot be turned back with certainty.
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
  // The smallest 64-bit number has no positive counterpart in its type, so code that simply
  // negates it before grouping would overflow.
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

// Only English and Chinese write a point; the whole part is grouped as a whole number is.
TEST(Text, WritesTheDecimalMarkAsEachLanguageDoes) {
  struct Case {
    std::string_view language;
    double number;
    int places;
    Zeros zeros;
    std::string_view written;
  };
  // Rounding comes with the number of places: -12345.26 with one place becomes 12345,3 behind its
  // sign, and -0.01 rounds to zero and loses the sign. Places are held between 0 and 9, so 40
  // gives nine digits and -1 turns 1.6 into 2. Dropping zeros touches just those after the mark:
  // 10 stays "10".
  const Case cases[] = {
      {"en", 2.5, 1, Zeros::Keep, "2.5"},
      {"zh-Hans", 2.5, 1, Zeros::Keep, "2.5"},
      {"zh-Hant", 2.5, 1, Zeros::Keep, "2.5"},
      {"es", 2.5, 1, Zeros::Keep, "2,5"},
      {"fr", 2.5, 1, Zeros::Keep, "2,5"},
      {"nl", 2.5, 1, Zeros::Keep, "2,5"},
      {"uk", 2.5, 1, Zeros::Keep, "2,5"},
      {"de", 2.5, 1, Zeros::Keep, "2,5"},
      {"it", 2.5, 1, Zeros::Keep, "2,5"},
      {"ru", 2.5, 1, Zeros::Keep, "2,5"},
      {"tr", 2.5, 1, Zeros::Keep, "2,5"},
      {"pt", 2.5, 1, Zeros::Keep, "2,5"},
      {"en", 1234567.891, 2, Zeros::Keep, "1,234,567.89"},
      {"de", 1234.5, 2, Zeros::Keep, "1.234,50"},
      {"es", 1234.5, 1, Zeros::Keep, "1234,5"},
      {"es", 12345.5, 1, Zeros::Keep, "12.345,5"},
      {"fr", 12345.25, 2, Zeros::Keep, "12\u202f345,25"},
      {"ru", -12345.26, 1, Zeros::Keep, "-12\u00a0345,3"},
      {"de", 0.26, 1, Zeros::Keep, "0,3"},
      {"en", 3, 0, Zeros::Keep, "3"},
      // A factor: no zeros, and no mark with nothing after it.
      {"en", 2, 2, Zeros::Drop, "2"},
      {"de", 2.5, 2, Zeros::Drop, "2,5"},
      {"tr", 3.25, 2, Zeros::Drop, "3,25"},
      {"zh-Hans", 10, 1, Zeros::Drop, "10"},
      // Never "-0,0", nor what the device would write, nor "nan".
      {"de", -0.01, 1, Zeros::Keep, "0,0"},
      {"", 2.5, 1, Zeros::Keep, "2.5"},
      {"en", std::numeric_limits<double>::quiet_NaN(), 1, Zeros::Keep, "0.0"},
      {"en", 1.5, 40, Zeros::Keep, "1.500000000"},
      {"en", 1.6, -1, Zeros::Keep, "2"},
  };
  for (const auto& [language, number, places, zeros, written] : cases)
    EXPECT_EQ(WithDecimals(number, places, language, zeros), written) << language << " " << number;
}

}  // namespace
}  // namespace base
