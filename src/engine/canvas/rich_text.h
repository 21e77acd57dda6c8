#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Labels understand <b>, <br>, <allcaps>, <color=#rrggbb>, <size=18> or <size=80%>, and <sprite=0>, which
// shows the picture sprites/inline/0. A tag that is not closed lasts to the end; anything else is plain text.
namespace engine {

// A stretch of text in one style, or one inline picture.
struct TextRun {
  std::string text;
  std::optional<int> sprite;
  bool bold = false;
  bool allCaps = false;
  // Empty for the label's own.
  std::string color;
  float size = 0;
};

std::vector<TextRun> ParseRichText(std::string_view text, float baseSize);

// The text without its tags.
std::string PlainText(std::string_view text);
// Makes text from outside safe to put into rich text.
std::string EscapeRichText(std::string_view text);

}  // namespace engine
