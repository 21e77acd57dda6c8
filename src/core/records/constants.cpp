/*
 * Turns colour text into a Color, taking names from a table and hex digits through one eight-digit
 * RRGGBBAA form.
 */
#include "core/records/constants.h"

#include <charconv>
#include <utility>

#include "base/text.h"

namespace {

constexpr std::pair<std::string_view, unsigned> kNamedColors[] = {
    {"aqua", 0x00FFFF}, {"black", 0x000000},   {"blue", 0x0000FF},    {"brown", 0xA52A2A},
    {"cyan", 0x00FFFF}, {"fuchsia", 0xFF00FF}, {"gray", 0x808080},    {"green", 0x008000},
    {"grey", 0x808080}, {"lime", 0x00FF00},    {"magenta", 0xFF00FF}, {"maroon", 0x800000},
    {"navy", 0x000080}, {"olive", 0x808000},   {"orange", 0xFFA500},  {"purple", 0x800080},
    {"red", 0xFF0000},  {"silver", 0xC0C0C0},  {"teal", 0x008080},    {"yellow", 0xFFFF00},
};

}  // namespace

Color Constants::ColorFromHex(std::string_view hex) {
  if (!hex.starts_with('#')) {
    for (const auto& [name, rgb] : kNamedColors) {
      if (base::EqualsIgnoringCase(name, hex)) return Color::FromRgb(rgb);
    }
    // A default Color is the white that the header promises for unreadable text.
    return {};
  }

  // With the '#', short forms have 4 or 5 characters; "#F80" doubles to "FF8800", then gains "FF"
  // for full opacity.
  const bool isShortForm = hex.size() <= 5;
  std::string digits;
  for (const char digit : hex.substr(1)) digits.append(isShortForm ? 2 : 1, digit);
  if (digits.size() == 6) digits += "FF";

  unsigned rgba = 0;
  const char* const end = digits.data() + digits.size();
  // Checking the length first keeps the value within 32 bits; from_chars stops at a non-hex
  // character, short of the end.
  if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end) return {};
  return Color::FromRgb(rgba >> 8, static_cast<float>(rgba & 0xFF) / 255);
}
