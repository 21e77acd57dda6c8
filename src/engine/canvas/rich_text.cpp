/*
 * Turns markup into a flat list of runs, each with the full style in force at that point. The
 * parser goes through the text once, either applying a tag or adding a stretch of plain text;
 * colours and sizes are stacks, while bold and all caps are switches. PlainText uses the same
 * parser, so it agrees with what a label shows, and EscapeRichText relies on the parser turning
 * its "<lt>" back into "<".
 */
#include "engine/canvas/rich_text.h"

#include "base/text.h"

namespace engine {
namespace {

class Parser {
 public:
  explicit Parser(float baseSize) : sizes{baseSize} {}

  std::vector<TextRun> Parse(std::string_view text) {
    while (!text.empty()) {
      const auto close = text.starts_with('<') ? text.find('>') : text.npos;
      if (close != text.npos && ApplyTag(text.substr(1, close - 1))) {
        text.remove_prefix(close + 1);
      } else {
        // The search starts at 1, so a "<" that opens no tag is taken as text and the loop moves
        // on by at least one character: "1 < 2" gives the runs "1 " and "< 2".
        const std::string_view plain = text.substr(0, text.find('<', 1));
        Add(plain);
        text.remove_prefix(plain.size());
      }
    }
    // Hands over the list itself, so a Parser is good for one call.
    return std::move(runs);
  }

 private:
  void Add(std::string_view text, std::optional<int> sprite = {}) {
    runs.push_back({std::string(text), sprite, bold, allCaps, colors.back(), sizes.back()});
  }

  template <class T>
  static void Close(std::vector<T>& stack) {
    // The bottom entry is the label's own style and must stay, as Add reads back(); a surplus
    // closing tag changes nothing.
    if (stack.size() > 1) stack.pop_back();
  }

  // False for what is no tag after all.
  bool ApplyTag(std::string_view tag) {
    const auto equals = tag.find('=');
    const std::string name = base::ToLower(tag.substr(0, equals));
    if (equals != tag.npos) return ApplyValueTag(name, base::ReplaceAll(tag.substr(equals + 1), "\"", ""));

    if (name == "b" || name == "/b") {
      // Not counted: one "</b>" ends bold however many "<b>" came before.
      bold = name == "b";
    } else if (name == "allcaps" || name == "/allcaps") {
      allCaps = name == "allcaps";
    } else if (name == "br" || name == "lt") {
      Add(name == "br" ? "\n" : "<");
    } else if (name == "/color") {
      Close(colors);
    } else if (name == "/size") {
      Close(sizes);
    } else {
      return false;
    }
    return true;
  }

  bool ApplyValueTag(std::string_view name, std::string_view value) {
    const bool isPercent = value.ends_with('%');
    // The flag counts as 1 in the subtraction, which cuts off a percent sign. A value that is no
    // number leaves this empty, and an empty optional fails the `> 0` test below.
    const auto size = base::ParseNumber<float>(value.substr(0, value.size() - isPercent));
    if (name == "color") {
      colors.emplace_back(value);
    } else if (name == "size" && size > 0 && size < 1000) {
      // A percentage refers to the base size, not the enclosing one: with a base of 20, 50% inside
      // a size of 40 gives 10.
      sizes.push_back(isPercent ? sizes.front() * *size / 100 : *size);
    } else if (const auto sprite = base::ParseNumber<int>(value); name == "sprite" && sprite) {
      Add("", sprite);
    } else {
      return false;
    }
    return true;
  }

  std::vector<TextRun> runs;
  std::vector<std::string> colors{""};
  std::vector<float> sizes;
  bool bold = false;
  bool allCaps = false;
};

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text, float baseSize) {
  return Parser(baseSize).Parse(text);
}

std::string PlainText(std::string_view text) {
  std::string plain;
  // The base size has no effect on the text. Sprites add nothing, as their runs hold an empty
  // string.
  for (const TextRun& run : ParseRichText(text, 1)) plain += run.text;
  return plain;
}

std::string EscapeRichText(std::string_view text) { return base::ReplaceAll(text, "<", "<lt>"); }

}  // namespace engine
